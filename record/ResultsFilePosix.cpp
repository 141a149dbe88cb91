// Appending a record with the POSIX file calls.
#include "record/ResultsFile.h"

#include "record/FailureReasons.h"
#include "record/LockWithDeadline.h"
#include "record/PosixFileCalls.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file-size limit (ulimit -f) would kill the program in the middle of a
// record. Ignored from the start, it makes the write fail with EFBIG, which
// is reported and taken back like a full disk.
[[maybe_unused]] const bool IgnoresFileSizeSignal = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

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

// What went wrong: the system's code, and what lay behind it where the
// code's text alone would mislead.
struct Failure
{
    int code = 0;
    std::string reason{};
};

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

// Whether the working folder was removed while the program ran.
bool folderIsGone()
{
    struct stat folder = {};
    return ::stat(".", &folder) == 0 && folder.st_nlink == 0;
}

// What lies under the name where the file could not be opened with `code`,
// in a student's words; empty where the error's text says enough.
std::string whatLiesThere(const std::string &name, int code)
{
    struct stat there = {};
    if (::lstat(name.c_str(), &there) != 0)
        return code == ENOENT && folderIsGone() ? FolderGone : "";
    if (S_ISDIR(there.st_mode))
        return FolderUnderTheName;
    if (S_ISLNK(there.st_mode))
        return LinkUnderTheName;
    if (!S_ISREG(there.st_mode))
        return OtherThingUnderTheName;
    return code == EACCES || code == EPERM ? WriteProtected : "";
}

// Opens the file for appending, creating it if need be, without following a
// link in its place and without waiting on a pipe. Sets `created`. A new
// file may be written by everyone the umask lets, as a class folder needs.
int openForAppend(const std::string &name, bool &created)
{
    constexpr int Flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.c_str(), Flags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.c_str(), Flags);
    return fd;
}

// Takes the whole-file write lock; Lock::None where the file system keeps
// no locks (NFS without its lock service).
Lock lockForAppend(int fd, const AppendOptions &options)
{
    return lockWithDeadline(options, [fd] {
        if (posixFileCalls().lockWholeFile(fd) == 0)
            return Lock::Taken;
        if (errno == ENOLCK)
            return Lock::None;
        return errno == EACCES || errno == EAGAIN || errno == EINTR ? Lock::Busy : Lock::Failed;
    });
}

// Whether the lock in the way is a read lock, which every account that may
// read the file can take and keep for as long as it likes. A reader takes
// nothing back from the file, so past the deadline the record may go out
// without the lock; a writer's lock is waited for, since that writer may
// yet cut its own failed record back.
bool onlyReadersHold(int fd)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type == F_RDLCK;
}

// Whether the name still leads to the open file: another program may have
// removed or replaced it while this one waited for the lock.
bool nameStillLeadsTo(const std::string &name, const struct stat &open)
{
    struct stat named = {};
    return ::lstat(name.c_str(), &named) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// One write at the file's end, tried again only when nothing was written.
ssize_t writeOnce(int fd, std::string_view bytes)
{
    ssize_t written = 0;
    do
        written = posixFileCalls().write(fd, bytes.data(), bytes.size());
    while (written < 0 && errno == EINTR);
    return written;
}

// Writes all of `bytes`, or sets errno and returns false.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = writeOnce(fd, bytes);
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Syncs the record and, for a new file, its name, which is kept in its
// folder: a power cut may lose the name unless the folder is synced too. A
// folder the account may not read, or a file system that syncs no folders,
// has nothing to sync. Gives 0, or the error.
int syncAll(int fd, bool created)
{
    if (posixFileCalls().fsync(fd) != 0)
        return errno;
    if (!created)
        return 0;
    const OpenFile folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() < 0 || posixFileCalls().fsync(folder.fd()) == 0)
        return 0;
    return errno == EINVAL || errno == EOPNOTSUPP ? 0 : errno;
}

// Under the lock no other program writes: the record goes out whole, or the
// file is cut back to the length it had and, when this append made it,
// removed again, so that no empty file is left behind.
std::optional<Failure> writeLocked(int fd, const std::string &name, std::string_view record, bool created)
{
    struct stat before = {};
    if (::fstat(fd, &before) != 0)
        return Failure{errno};
    const int code = writeAll(fd, record) ? syncAll(fd, created) : errno;
    if (code == 0)
        return std::nullopt;
    [[maybe_unused]] const int truncated = ::ftruncate(fd, before.st_size);
    if (created && before.st_size == 0)
        ::unlink(name.c_str());
    return Failure{code};
}

// Without a lock another program may append at any moment, and cutting the
// file back would take its record with it. So the record goes out in one
// write at the file's end, a short write is a failure, said to be for
// `withoutLock`, and nothing written is ever taken back.
std::optional<Failure> writeUnlocked(int fd, std::string_view record, bool created, std::string_view withoutLock)
{
    const ssize_t written = writeOnce(fd, record);
    if (written < 0)
        return Failure{errno};
    if (static_cast<std::size_t>(written) != record.size())
        return Failure{ENOSPC, "Отчёт записан не целиком: " + std::string(withoutLock)};
    if (const int code = syncAll(fd, created))
        return Failure{code};
    return std::nullopt;
}

} // namespace

PosixFileCalls systemFileCalls()
{
    return {[](int fd) {
                struct flock lock = {};
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                return ::fcntl(fd, F_SETLK, &lock);
            },
            ::write, ::fsync};
}

PosixFileCalls &posixFileCalls()
{
    static PosixFileCalls calls = systemFileCalls();
    return calls;
}

std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName, const RecordLines &lines,
                                                    const AppendOptions &options)
{
    const std::string fileName = resultsFileName(studentName);
    const auto failure = [&](int code, std::string reason = {}) {
        return ResultsFileError{errorText(code), fileName, std::move(reason)};
    };
    const std::string record = encodeRecord(lines);

    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        bool created = false;
        OpenFile file(openForAppend(fileName, created));
        if (file.fd() < 0) {
            const int code = errno;
            return failure(code, whatLiesThere(fileName, code));
        }
        struct stat opened = {};
        if (::fstat(file.fd(), &opened) != 0)
            return failure(errno);
        if (!S_ISREG(opened.st_mode))
            return failure(EACCES, OtherThingUnderTheName);
        // A second name would take the record to a file elsewhere, as a
        // symbolic link would.
        if (opened.st_nlink > 1)
            return failure(EACCES, SecondName);
        // A regular file: from now on writes may wait for the disk as usual.
        const int flags = ::fcntl(file.fd(), F_GETFL);
        if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            return failure(errno);

        const Lock lock = lockForAppend(file.fd(), options);
        const bool onlyRead = lock == Lock::Busy && onlyReadersHold(file.fd());
        if ((lock == Lock::Busy && !onlyRead) || lock == Lock::GivenUp)
            return busyFileError(errorText(EACCES), fileName);
        if (lock == Lock::Failed)
            return failure(errno);
        if (!nameStillLeadsTo(fileName, opened))
            continue; // open whatever the name leads to now

        const auto written =
            lock == Lock::Taken ? writeLocked(file.fd(), fileName, record, created)
            : onlyRead          ? writeUnlocked(file.fd(), record, created, "файл занят другой программой.")
                                : writeUnlocked(file.fd(), record, created, "файловая система не даёт блокировки.");
        if (written)
            return failure(written->code, written->reason);
        if (file.close() != 0)
            return failure(errno);
        return std::nullopt;
    }
    return failure(EAGAIN, FileKeptReplaced);
}
