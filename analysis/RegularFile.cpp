#include "analysis/RegularFile.h"

#include "text/SystemError.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const char *const NotRegular = "не обычный файл";
const char *const TooLarge = "больше 256 МБ: это не файл результатов";

} // namespace

#ifdef _WIN32

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileIdentity *identity)
{
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        refusal = systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
        return std::nullopt;
    }
    struct Closer { HANDLE file; ~Closer() { ::CloseHandle(file); } } closer{file};
    BY_HANDLE_FILE_INFORMATION info = {};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        refusal = NotRegular;
        return std::nullopt;
    }
    if ((std::uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow) > MaxResultsFileBytes) {
        refusal = TooLarge;
        return std::nullopt;
    }
    if (identity)
        *identity = {info.dwVolumeSerialNumber, std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
    std::string bytes;
    char buffer[1 << 16];
    for (DWORD n = 0;; bytes.append(buffer, n)) {
        if (!::ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            refusal = systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        if (bytes.size() + n > MaxResultsFileBytes) { // it may grow while read
            refusal = TooLarge;
            return std::nullopt;
        }
    }
}

#else

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileIdentity *identity)
{
    // Without waiting: a pipe would otherwise hold the read until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refusal = systemErrorText(errno);
        return std::nullopt;
    }
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = NotRegular;
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxResultsFileBytes) {
        refusal = TooLarge;
        return std::nullopt;
    }
    if (identity)
        *identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            refusal = systemErrorText(errno);
            return std::nullopt;
        }
        if (bytes.size() + static_cast<std::size_t>(n) > MaxResultsFileBytes) { // it may grow while read
            refusal = TooLarge;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

#endif
