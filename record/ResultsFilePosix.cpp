// Appending a record with the POSIX file calls.
#include "record/ResultsFile.h"

#include "record/LockRetry.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int OpenAttempts = 5; // when another program removes the file between open and lock

std::string errorText(int code)
{
    switch (code) {
    case EACCES: case EPERM: case EISDIR: case EROFS: case ETXTBSY:
    case ELOOP:  // a link where the file should be
    case ENXIO:  // a pipe or device node with nothing behind it
        return "File access denied";
    case ENOENT: case ENOTDIR: case ENAMETOOLONG: case EINVAL: case EILSEQ:
        return "Invalid filename";
    case ENOSPC: case EDQUOT: case EFBIG:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

// Closes the descriptor on every way out.
class OpenFile
{
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd = -1;
};

// Opens the file for appending, creating it if need be, without following a
// link in its place and without waiting on a pipe. Sets `created`.
int openForAppend(const std::string &name, bool &created)
{
    constexpr int Flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.c_str(), Flags | O_CREAT | O_EXCL, 0644);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.c_str(), Flags);
    return fd;
}

// Takes the whole-file write lock. Where the file system keeps no locks
// the record is still appended, in one write.
Lock lockForAppend(int fd, const AppendOptions &options)
{
    return lockWithDeadline(options, [fd] {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &lock) == 0 || errno == ENOLCK)
            return Lock::Taken;
        return errno == EACCES || errno == EAGAIN || errno == EINTR ? Lock::Busy : Lock::Failed;
    });
}

// Whether the name still leads to the open file: another program may have
// removed or replaced it while this one waited for the lock.
bool nameStillLeadsTo(const std::string &name, const struct stat &open)
{
    struct stat named = {};
    return ::lstat(name.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Writes all of `bytes`, or sets errno and returns false.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName, const ResultReport &report,
                                                    const AppendOptions &options)
{
    const std::string fileName = resultsFileName(studentName);
    const auto failure = [&](int code, std::string reason = {}) {
        return ResultsFileError{errorText(code), fileName, std::move(reason)};
    };
    const std::string record = encodeRecord(report);

    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        bool created = false;
        OpenFile file(openForAppend(fileName, created));
        if (file.fd() < 0)
            return failure(errno);
        struct stat opened = {};
        if (::fstat(file.fd(), &opened) != 0)
            return failure(errno);
        if (!S_ISREG(opened.st_mode))
            return failure(EACCES, "Это не обычный файл.");
        // A regular file: from now on writes may wait for the disk as usual.
        const int flags = ::fcntl(file.fd(), F_GETFL);
        if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            return failure(errno);

        switch (lockForAppend(file.fd(), options)) {
        case Lock::Taken: break;
        case Lock::Busy: return failure(EACCES, "Файл занят другой программой.");
        case Lock::Failed: return failure(errno);
        }
        if (!nameStillLeadsTo(fileName, opened))
            continue; // open whatever the name leads to now
        struct stat before = {};
        if (::fstat(file.fd(), &before) != 0)
            return failure(errno);

        if (!writeAll(file.fd(), record) || ::fsync(file.fd()) != 0) {
            const int code = errno;
            // Take back whatever part of the record reached the file, and a
            // file this append made, so that no empty file is left behind.
            [[maybe_unused]] const int truncated = ::ftruncate(file.fd(), before.st_size);
            if (created && before.st_size == 0)
                ::unlink(fileName.c_str());
            return failure(code);
        }
        if (file.close() != 0)
            return failure(errno);
        return std::nullopt;
    }
    return failure(EAGAIN, "Файл всё время подменяют.");
}
