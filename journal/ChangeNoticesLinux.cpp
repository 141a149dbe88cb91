#include "journal/ChangeNotices.h"

#include <QFile>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What changes a results file or the folder's list of them; a folder made
// in it is watched in turn.
constexpr std::uint32_t Changes = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM
                                  | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;

} // namespace

ChangeNotices::ChangeNotices(QObject *parent) : QObject(parent), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ChangeNotices::readNotices);
}

ChangeNotices::~ChangeNotices()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ChangeNotices::watch(const QString &folder)
{
    if (m_fd < 0)
        return false;
    if (folder == m_folder && m_whole)
        return true;
    for (const auto &[number, path] : m_folders)
        ::inotify_rm_watch(m_fd, number);
    m_folders.clear();
    m_folder = folder;
    m_whole = add(QFile::encodeName(folder));
    return m_whole;
}

// The folder and, a depth at a time, the folders in it, by the kinds the
// listing gives: no file is looked at.
bool ChangeNotices::add(const QByteArray &folder)
{
    const int number = ::inotify_add_watch(m_fd, folder.constData(), Changes);
    if (number < 0)
        return false; // too many folders for the system's limit, or one unreadable
    m_folders[number] = folder;
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return false;
    bool whole = true;
    // A folder of a million files: each entry is looked at by its kind
    // alone, its name copied only for a folder.
    while (const dirent *entry = ::readdir(listing)) {
        unsigned char type = entry->d_type;
        if (type == DT_REG)
            continue;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status = {};
        if (type == DT_UNKNOWN && ::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
        if (type == DT_DIR)
            whole &= add(folder + '/' + QByteArray(name.data(), qsizetype(name.size())));
        else if (type == DT_LNK && ::fstatat(::dirfd(listing), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode))
            whole = false; // a class folder elsewhere: the watch looks at its files itself
    }
    ::closedir(listing);
    return whole;
}

void ChangeNotices::readNotices()
{
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    bool any = false;
    for (ssize_t n; (n = ::read(m_fd, buffer.data(), buffer.size())) > 0;) {
        for (const char *at = buffer.data(); at < buffer.data() + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            at += sizeof(inotify_event) + event->len;
            any = true;
            const auto folder = m_folders.find(event->wd);
            if (event->mask & IN_IGNORED) {
                if (folder == m_folders.end())
                    continue;
                if (folder->second == QFile::encodeName(m_folder))
                    m_whole = false; // the folder itself is gone: one made again is watched afresh
                m_folders.erase(folder);
            } else if ((event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO)) && folder != m_folders.end()) {
                m_whole &= add(folder->second + '/' + QByteArray(event->name));
            } else if (event->mask & IN_Q_OVERFLOW) {
                m_whole = false; // some are lost: the next watch() starts afresh
            }
        }
    }
    if (any)
        emit changed();
}
