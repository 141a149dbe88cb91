/*
 * Writes a file by way of a temporary one beside it, so the target keeps its old contents until a
 * rename swaps in the new. create() makes the temporary, writeWith() fills it and replace() syncs
 * and renames it, in that order. They share its name in m_temporary, and a failure leaves its
 * reason in m_error.
 */
#include "reports/OutputFile.h"

#include "reports/FileWriteBuffer.h"
#include "text/SystemError.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int NameAttempts = 100;

struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

bool OutputFile::create()
{
    std::signal(SIGXFSZ, SIG_IGN); // past a size limit the write fails instead of ending the program
    // Beside the target, because rename() can't cross file systems.
    const std::filesystem::path folder = m_path.parent_path().empty() ? "." : m_path.parent_path();
    struct stat old = {};
    const mode_t mode = ::stat(m_path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666; // the umask decides
    std::random_device random;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::filesystem::path name =
            folder / ("." + m_path.filename().string() + ".new-" + std::to_string(random() % 1000000));
        Descriptor file{::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)};
        if (file.fd >= 0) {
            m_temporary = name;
            // st_mode is still zero when stat() found no file, and then the umask's result stands.
            if (old.st_mode)
                (void)::fchmod(file.fd, mode); // as the old file was, whatever the umask
            return true;
        }
        // Only a name already taken earns another draw.
        if (errno != EEXIST)
            break;
    }
    m_error = systemErrorText(errno);
    return false;
}

bool OutputFile::writeWith(const std::function<void(std::ostream &)> &write)
{
    Descriptor file{::open(m_temporary.c_str(), O_WRONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        m_error = systemErrorText(errno);
        return false;
    }
    FileWriteBuffer buffer(file.fd);
    std::ostream out(&buffer);
    write(out);
    out.flush();
    int error = buffer.error();
    // exchange() clears fd first, so the destructor can't close the same number again; an earlier
    // write error wins over close()'s.
    if (::close(std::exchange(file.fd, -1)) != 0 && error == 0)
        error = errno;
    if (error == 0 && !out)
        error = EIO;
    if (error != 0)
        m_error = systemErrorText(error);
    return error == 0;
}

bool OutputFile::replace()
{
    Descriptor file{::open(m_temporary.c_str(), O_WRONLY | O_CLOEXEC)};
    // Synced before the rename, so a crash doesn't leave the target's name on unwritten data.
    if (file.fd < 0 || ::fsync(file.fd) != 0 || ::close(std::exchange(file.fd, -1)) != 0
        || ::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        m_error = systemErrorText(errno);
        return false;
    }
    m_replaced = true;
    // The new name reaches the disk with its folder.
    const std::filesystem::path folder = m_path.parent_path().empty() ? "." : m_path.parent_path();
    // The rename is done by now, so a failure here doesn't undo the success.
    Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0)
        (void)::fsync(directory.fd);
    return true;
}
