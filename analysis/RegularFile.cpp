/*
 * Reads a whole results file into a string, with one version for Windows and one for POSIX
 * systems. Both open the path first and then check the open handle, so type, size, identity and
 * bytes belong to one file even if the path is replaced meanwhile. A failure returns nullopt with
 * its reason in `refusal`. The facts are filled before the first read, so they may be set although
 * the reading then fails.
 */
#include "analysis/RegularFile.h"

#include "text/SystemError.h"

#include <cerrno>
#include <chrono>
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

namespace {

// A file time counts tenths of a microsecond from 1601.
std::filesystem::file_time_type writtenAt(FILETIME time)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // 134,774 days of 86,400 seconds, at 10,000,000 ticks a second.
    constexpr Ticks From1601To1970{116'444'736'000'000'000};
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32.
    const Ticks ticks(static_cast<std::int64_t>(std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime));
    return std::chrono::file_clock::from_sys(std::chrono::sys_time<Ticks>(ticks - From1601To1970));
}

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts)
{
    // Sharing all three kinds of access lets the file open while another program has it open for
    // writing, and lets others rename or delete it meanwhile.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        refusal = systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
        return std::nullopt;
    }
    // Closes the handle on every return below; declared after the check above, it never gets an
    // invalid one.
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
    if (facts)
        *facts = {{info.dwVolumeSerialNumber, std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow},
                  writtenAt(info.ftLastWriteTime)};
    std::string bytes;
    char buffer[1 << 16];
    // The append is the loop's step, so it runs only after the body has checked the read, its end
    // and the size.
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

namespace {

std::filesystem::file_time_type writtenAt(timespec time)
{
    const auto since1970 = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since1970));
}

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts)
{
    // Without waiting: a pipe would otherwise hold the read until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refusal = systemErrorText(errno);
        return std::nullopt;
    }
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat info = {};
    // A directory can be opened read-only here, so it is this check that turns it away, along with
    // pipes and devices.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = NotRegular;
        return std::nullopt;
    }
    // Exactly 268,435,456 bytes still pass.
    if (static_cast<std::uintmax_t>(info.st_size) > MaxResultsFileBytes) {
        refusal = TooLarge;
        return std::nullopt;
    }
    // Device and inode together identify the file, so two paths to the same one give equal pairs.
    if (facts)
        *facts = {{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)},
                  writtenAt(info.st_mtim)};
    std::string bytes;
    char buffer[1 << 16];
    // A read of 0 bytes is the end; one interrupted by a signal has taken nothing and is simply
    // repeated.
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            refusal = systemErrorText(errno);
            return std::nullopt;
        }
        // Checked before appending, so `bytes` never grows past the limit; n is positive by now,
        // as the cast needs.
        if (bytes.size() + static_cast<std::size_t>(n) > MaxResultsFileBytes) { // it may grow while read
            refusal = TooLarge;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

#endif
