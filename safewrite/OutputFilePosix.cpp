/*
 * Writes a report to a new file beside the target, syncs it, and renames it over the target.
 * create() must succeed first, because writeWith() and replace() reopen the file by m_temporary,
 * each with a descriptor of its own. InterruptedWrites knows the name from before the file exists
 * until it is renamed or removed.
 */
#include "safewrite/OutputFile.h"

#include "safewrite/FileWriteBuffer.h"
#include "safewrite/InterruptedWrites.h"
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

OutputFile::~OutputFile()
{
    if (m_temporary.empty() || m_replaced)
        return;
    (void)::unlink(m_temporary.c_str());
    InterruptedWrites::forget(m_temporary);
}

bool OutputFile::create()
{
    std::signal(SIGXFSZ, SIG_IGN); // past a size limit the write fails instead of ending the program
    InterruptedWrites::removeLeftOver(m_path);
    // Zeroed, so that st_mode stays 0 when there is no old file; the fchmod below is then skipped.
    struct stat old = {};
    const mode_t mode = ::stat(m_path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666; // the umask decides
    std::random_device random;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::filesystem::path name = InterruptedWrites::newFileName(m_path, random() % 1000000);
        InterruptedWrites::add(name); // before the file is there, so that no moment leaves it behind
        Descriptor file{::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)};
        // Kept at once, since forget() below may change errno.
        const int error = errno;
        if (file.fd >= 0) {
            m_temporary = name;
            if (old.st_mode)
                (void)::fchmod(file.fd, mode); // as the old file was, whatever the umask
            return true;
        }
        InterruptedWrites::forget(name);
        m_error = systemErrorText(error);
        // Only a name already taken is worth another random one; another error would most likely
        // repeat.
        if (error != EEXIST)
            break;
    }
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
    // The exchange leaves -1 in file.fd, so the destructor does not close the descriptor twice. An
    // earlier write error is kept over one from close.
    if (::close(std::exchange(file.fd, -1)) != 0 && error == 0)
        error = errno;
    // The stream can fail without a system error, as when the writer itself sets its state; EIO
    // then stands for it.
    if (error == 0 && !out)
        error = EIO;
    if (error != 0)
        m_error = systemErrorText(error);
    return error == 0;
}

bool OutputFile::replace()
{
    Descriptor file{::open(m_temporary.c_str(), O_WRONLY | O_CLOEXEC)};
    // The order matters: were the rename to come before the fsync, a crash could leave the old
    // name on a file whose contents never reached the disk.
    if (file.fd < 0 || ::fsync(file.fd) != 0 || ::close(std::exchange(file.fd, -1)) != 0
        || ::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        m_error = systemErrorText(errno);
        return false;
    }
    m_replaced = true;
    InterruptedWrites::forget(m_temporary);
    // The new name reaches the disk with its folder.
    const std::filesystem::path folder = m_path.parent_path().empty() ? "." : m_path.parent_path();
    Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failure here is ignored, because the rename has already happened.
    if (directory.fd >= 0)
        (void)::fsync(directory.fd);
    return true;
}
