/*
 * Reads regular files and resolves links through the Windows API. readRegularFile opens a handle,
 * decides from it whether the file is a link, a regular file and small enough, and only then fills
 * the facts, announces the size and reads. A reparse point that is not a link is opened a second
 * time with links followed. isLink and readRegularFile share isLinkTag, so both mean the same by a
 * link.
 */
#include "text/RegularFile.h"

#include "text/RegularFileSides.h"
#include "text/SystemError.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include <windows.h>

using RegularFileSides::fileTime;
using RegularFileSides::Link;

namespace {

// A file time counts tenths of a microsecond from 1601.
std::filesystem::file_time_type writtenAt(FILETIME time)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The 11,644,473,600 seconds between the two starting points, in ticks of a ten-millionth of a
    // second.
    constexpr Ticks From1601To1970{116'444'736'000'000'000};
    // The two halves are joined as unsigned 64-bit values; shifting the 32-bit half by 32 without
    // widening it would be undefined.
    const Ticks ticks(static_cast<std::int64_t>(std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime));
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

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                           FileFacts *facts, const ReadingRules &rules)
{
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (rules.followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // GetLastError has to be read before another call can replace its value; system_category
        // takes such codes on Windows.
        refusal = systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
        return std::nullopt;
    }
    struct Closer { HANDLE file; ~Closer() { ::CloseHandle(file); } } closer{file};
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool known = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info);
    // With followLinks the handle already belongs to the target, so there is no tag to examine.
    if (known && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && !rules.followLinks) {
        FILE_ATTRIBUTE_TAG_INFO tag = {};
        if (::GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) && isLinkTag(tag.ReparseTag)) {
            if (facts)
                facts->link = true;
            refusal = Link;
            return std::nullopt;
        }
        // The rules are copied because the caller's are const; the limit, its text and the
        // callback carry over. The callback has not run yet, so it is not told the size twice.
        ReadingRules following = rules; // some other reparse point: read as the file it stands for
        following.followLinks = true;
        return readRegularFile(path, refusal, facts, following);
    }
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        refusal = NotRegularFile;
        return std::nullopt;
    }
    const std::uint64_t size = std::uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    if (size > rules.maxBytes) {
        refusal = rules.tooLarge;
        return std::nullopt;
    }
    // The volume's serial number and the two halves of the file index make the identity, so two
    // names of one file compare equal.
    if (facts)
        *facts = {{info.dwVolumeSerialNumber, std::uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow},
                  writtenAt(info.ftLastWriteTime)};
    if (rules.sizeKnown)
        rules.sizeKnown(size);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    // ReadFile succeeds with n at 0 at the end of the file. The block is appended in the loop's
    // step, after the limit has been tested.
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

bool isLink(const std::filesystem::path &path)
{
    WIN32_FIND_DATAW found = {};
    // The search gives the entry's own attributes and tag without opening the file; its handle is
    // closed with FindClose, not CloseHandle.
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && isLinkTag(found.dwReserved0);
}

std::optional<std::filesystem::path> finalPath(const std::filesystem::path &path, std::error_code &error)
{
    // Without FILE_FLAG_OPEN_REPARSE_POINT the open follows links, so the handle is that of the
    // final target, and a link that leads nowhere fails here.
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
        // A length equal to the size is not a success, since the closing null would not have
        // fitted. The loop asks again rather than trusting one answer, because the path may change
        // between calls.
        const bool whole = length < text.size(); // else the room it needs
        text.resize(length);
        if (whole)
            return std::filesystem::path(text);
    }
}
