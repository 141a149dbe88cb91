#include "journal/FolderReader.h"

#include <QMetaObject>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString &folder)
{
    const QByteArray utf8 = folder.toUtf8();
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The files of the folder and its class folders with their sizes and
// times: what changes when a record is appended or a file arrives.
std::string folderState(const fs::path &folder)
{
    std::string state;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code unreadable;
        const std::u8string name = it->path().lexically_relative(folder).u8string();
        state.append(name.begin(), name.end());
        state += ' ' + std::to_string(it->file_size(unreadable));
        state += ' ' + std::to_string(it->last_write_time(unreadable).time_since_epoch().count()) + '\n';
    }
    return state;
}

} // namespace

FolderReader::FolderReader(QObject *parent) : QObject(parent)
{
}

FolderReader::~FolderReader() = default; // the thread is asked to stop and joined

void FolderReader::read(const QString &folder)
{
    start({folder, false});
}

void FolderReader::readIfChanged(const QString &folder)
{
    start({folder, true});
}

void FolderReader::cancel()
{
    m_next.reset();
    m_folder.clear(); // the folder may be asked for again at once
    m_thread.request_stop();
}

void FolderReader::retire(std::shared_ptr<const Journal> journal)
{
    if (!journal)
        return;
    if (m_retiring.joinable())
        m_retiring.join(); // the last one, long since let go of: readings are seconds apart
    m_retiring = std::jthread([journal = std::move(journal)]() mutable { journal.reset(); });
}

void FolderReader::start(const Request &request)
{
    if (m_running) {
        if (!m_next || !request.onlyIfChanged)
            m_next = request;
        return;
    }
    if (m_thread.joinable())
        m_thread.join(); // it has ended: its last call came in
    m_running = true;
    m_folder = request.folder;
    const std::string lastState = request.folder == m_lastFolder ? m_lastState : std::string();
    m_thread = std::jthread([this, request, lastState](std::stop_token stop) {
        const fs::path folder = pathOf(request.folder);
        std::string state = folderState(folder);
        if (request.onlyIfChanged && state == lastState) {
            later([this] { ended(); });
            return;
        }
        const auto goOn = [&](std::size_t filesRead, std::size_t files) {
            later([this, filesRead, files] { emit progressed(int(filesRead), int(files)); });
            return !stop.stop_requested();
        };
        std::shared_ptr<const Journal> journal = readJournal(folder, goOn);
        if (stop.stop_requested()) {
            // The files as they were when the reading was cancelled: only a
            // change to them, not the periodic check, starts one again.
            later([this, state = std::move(state), folder = request.folder] {
                m_lastFolder = folder;
                m_lastState = state;
                ended();
                emit cancelled();
            });
            return;
        }
        later([this, journal = std::move(journal), state = std::move(state), folder = request.folder] {
            m_lastFolder = folder;
            m_lastState = state;
            ended();
            emit finished(journal, folder);
        });
    });
}

void FolderReader::ended()
{
    m_running = false;
    if (m_next) {
        const Request next = *m_next;
        m_next.reset();
        start(next);
    }
}
