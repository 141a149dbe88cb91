#include "ResultsFile.h"

#include "Cp1251.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string errorText(int code)
{
    switch (code) {
    case EACCES: case EPERM: case EISDIR: case EROFS: case ETXTBSY:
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

// Waits for the whole-file write lock. Where the file system keeps no locks
// the record is still appended, in one write.
bool lockForAppend(int fd)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int result;
    do
        result = ::fcntl(fd, F_SETLKW, &lock);
    while (result < 0 && errno == EINTR);
    return result == 0 || errno == ENOLCK;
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

std::string resultsFileName(std::string_view studentName)
{
    std::string name(studentName);
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':')
            c = '_';
    name += ".txt";
    return std::string(firstCharacters(name, MaxFileNameCharacters));
}

std::string encodeRecord(const ResultReport &report)
{
    std::string bytes;
    for (const std::string &line : report) {
        bytes += utf8ToCp1251(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName,
                                                    const ResultReport &report)
{
    const std::string fileName = resultsFileName(studentName);
    const auto failure = [&](int code) { return ResultsFileError{errorText(code), fileName}; };

    OpenFile file(::open(fileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (file.fd() < 0)
        return failure(errno);
    if (!lockForAppend(file.fd()))
        return failure(errno);
    struct stat before = {};
    if (::fstat(file.fd(), &before) != 0)
        return failure(errno);
    if (!S_ISREG(before.st_mode))
        return failure(EACCES);

    if (!writeAll(file.fd(), encodeRecord(report)) || ::fsync(file.fd()) != 0) {
        const int code = errno;
        // Take back whatever part of the record reached the file.
        (void)::ftruncate(file.fd(), before.st_size);
        return failure(code);
    }
    if (file.close() != 0)
        return failure(errno);
    return std::nullopt;
}
