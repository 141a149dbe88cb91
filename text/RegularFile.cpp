/*
 * Reads regular files whole and answers questions about links, with one implementation for Windows
 * and one for POSIX systems, chosen by _WIN32. In both, readRegularFile opens the name first and
 * then asks the open handle or descriptor for type, size and times, so the checks and the bytes
 * concern the same file even if the name is changed meanwhile. The order is fixed: refusals of
 * links, of other kinds of file and of size come before the facts are filled, the size is
 * announced and the bytes are read. Times of both systems pass through fileTime.
 */
#include "text/RegularFile.h"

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

const char *const Link = "символическая ссылка";

// The file clock's time of a moment after 1970 (before it, when negative). A
// moment the clock cannot hold, centuries away, is taken as the earliest, as
// the library's own look-up gives it.
template <class Fraction>
std::filesystem::file_time_type fileTime(std::chrono::seconds since1970, Fraction fraction)
{
    using namespace std::chrono;
    using Time = std::filesystem::file_time_type;
    // The range is compared in whole seconds, since a far moment could overflow the clock's finer
    // units. The seconds at both limits are refused too, which leaves room to add a fraction of a
    // second.
    const sys_seconds at(since1970);
    if (at <= file_clock::to_sys(floor<seconds>(Time::min())) || at >= file_clock::to_sys(floor<seconds>(Time::max())))
        return Time::min();
    // The fraction counts forward from the whole second, also before 1970: a quarter of a second
    // before it comes as -1 s and 0.75 s.
    return time_point_cast<Time::duration>(file_clock::from_sys(at)) + duration_cast<Time::duration>(fraction);
}

} // namespace

#ifdef _WIN32

namespace {

// A file time counts tenths of a microsecond from 1601.
std::filesystem::file_time_type writtenAt(FILETIME time)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr Ticks From1601To1970{116'444'736'000'000'000};
    const Ticks ticks(static_cast<std::int64_t>(std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime));
    // Floor, not a cast towards zero, keeps the fraction from being negative: -2,500,000 ticks
    // become -1 s and 7,500,000 ticks.
    const auto since1970 = std::chrono::floor<std::chrono::seconds>(ticks - From1601To1970);
    return fileTime(since1970, ticks - From1601To1970 - since1970);
}

// A symbolic link or a junction, not some other reparse point such as a
// file kept in the cloud, which reads as a file.
bool isLinkTag(DWORD tag)
{
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

} // namespace

// Calls itself at most once: the second call follows links, so it cannot enter the branch that
// made it. `facts` may be null. When they are filled and a later read fails, they stay filled, so
// only the returned value tells success.
std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts, const ReadingRules &rules)
{
    // With FILE_FLAG_OPEN_REPARSE_POINT the handle is that of the link itself, not of its target,
    // so its tag can be examined below.
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (rules.followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // Full sharing lets other programs write, rename or delete the file while it is open here,
    // which is why the size is checked again during the read.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        refusal = systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
        return std::nullopt;
    }
    // Closes the handle on every return from here on; it is declared after the check, so it never
    // holds INVALID_HANDLE_VALUE.
    struct Closer { HANDLE file; ~Closer() { ::CloseHandle(file); } } closer{file};
    BY_HANDLE_FILE_INFORMATION info = {};
    // The information is asked only of a disk file; for a pipe or a character device `known` is
    // false and `info` stays zero.
    const bool known = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info);
    if (known && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && !rules.followLinks) {
        FILE_ATTRIBUTE_TAG_INFO tag = {};
        if (::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) && isLinkTag(tag.ReparseTag)) {
            if (facts)
                facts->link = true;
            refusal = Link;
            return std::nullopt;
        }
        ReadingRules following = rules; // some other reparse point: read as the file it stands for
        following.followLinks = true;
        return readRegularFile(path, refusal, facts, following);
    }
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        refusal = NotRegularFile;
        return std::nullopt;
    }
    const std::uint64_t size = std::uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    // Checked before the reserve below, so an oversized file costs no memory. A file of exactly
    // maxBytes is accepted.
    if (size > rules.maxBytes) {
        refusal = rules.tooLarge;
        return std::nullopt;
    }
    // Assigning the whole struct also sets `link` back to false.
    if (facts)
        *facts = {{info.dwVolumeSerialNumber, std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow},
                  writtenAt(info.ftLastWriteTime)};
    // An empty std::function would throw when called.
    if (rules.sizeKnown)
        rules.sizeKnown(size);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    // The append is the loop's step, so a block is added only after it has passed the checks in
    // the body. With maxBytes 100, a file of 90 bytes that grows to 120 passes the first size
    // check and is refused here.
    for (DWORD n = 0;; bytes.append(buffer, n)) {
        if (!::ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            refusal = systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
            return std::nullopt;
        }
        if (n == 0)
            return bytes;
        if (bytes.size() + n > rules.maxBytes) { // it may grow while read
            refusal = rules.tooLarge;
            return std::nullopt;
        }
    }
}

// FindFirstFileW describes the entry itself, not what a link leads to. A name that is not found
// counts as no link.
bool isLink(const std::filesystem::path &path)
{
    WIN32_FIND_DATAW found = {};
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    // dwReserved0 holds the reparse tag only when the reparse attribute is set, so the attribute
    // is tested first.
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && isLinkTag(found.dwReserved0);
}

// Opens the path with links followed and asks the system for the name of what was opened. `error`
// is written only on failure, so the returned value tells success.
std::optional<std::filesystem::path> finalPath(const std::filesystem::path &path, std::error_code &error)
{
    // Access 0 is enough to ask for the name and does not require the right to read;
    // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder.
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
        return std::nullopt;
    }
    struct Closer { HANDLE file; ~Closer() { ::CloseHandle(file); } } closer{file};
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(file, text.data(), static_cast<DWORD>(text.size()),
                                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
            return std::nullopt;
        }
        // On success the length leaves out the closing null; when the room is too small it counts
        // it. A path of 300 characters first gives 301, the text grows to that, and the second
        // call gives 300, which is less than 301 and ends the loop.
        const bool whole = length < text.size(); // else the room it needs
        text.resize(length);
        if (whole)
            return std::filesystem::path(text);
    }
}

#else

namespace {

std::filesystem::file_time_type writtenAt(timespec time)
{
    return fileTime(std::chrono::seconds(time.tv_sec), std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts, const ReadingRules &rules)
{
    // Without waiting: a pipe would otherwise hold the read until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (rules.followLinks ? 0 : O_NOFOLLOW));
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link. This has to
    // come before the general failure below, or the caller would get the system's text and no
    // `link` mark.
    if (fd < 0 && errno == ELOOP && !rules.followLinks) {
        if (facts)
            facts->link = true;
        refusal = Link;
        return std::nullopt;
    }
    if (fd < 0) {
        refusal = systemErrorText(errno);
        return std::nullopt;
    }
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat info = {};
    // Asked of the descriptor, not the name. A pipe opened without waiting is turned away here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = NotRegularFile;
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > rules.maxBytes) {
        refusal = rules.tooLarge;
        return std::nullopt;
    }
    if (facts)
        *facts = {{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)},
                  writtenAt(info.st_mtim)};
    if (rules.sizeKnown)
        rules.sizeKnown(size);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        // A signal interrupted the read before any bytes came; the loop's condition reads again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            refusal = systemErrorText(errno);
            return std::nullopt;
        }
        // n is positive here, so the cast cannot wrap.
        if (bytes.size() + static_cast<std::size_t>(n) > rules.maxBytes) { // it may grow while read
            refusal = rules.tooLarge;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// lstat looks at the name itself where stat would follow it; a failure, such as a missing name,
// counts as no link.
bool isLink(const std::filesystem::path &path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<std::filesystem::path> finalPath(const std::filesystem::path &path, std::error_code &error)
{
    // canonical requires every part of the path to exist, and clears `error` on success.
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error)
        return std::nullopt;
    return resolved;
}

#endif
