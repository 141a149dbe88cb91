// Appending a record with the Windows file calls.
#include "record/ResultsFile.h"

#include "record/FailureReasons.h"
#include "record/LockWithDeadline.h"
#include "record/WindowsFileCalls.h"

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string errorText(DWORD code)
{
    switch (code) {
    case ERROR_ACCESS_DENIED: case ERROR_SHARING_VIOLATION: case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: case ERROR_CANT_ACCESS_FILE:
        return "File access denied";
    case ERROR_INVALID_NAME: case ERROR_PATH_NOT_FOUND: case ERROR_FILE_NOT_FOUND: case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: case ERROR_DIRECTORY: case ERROR_INVALID_DRIVE: case ERROR_BAD_NETPATH:
        return "Invalid filename";
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

std::wstring utf16(const std::string &utf8)
{
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

// Closes the handle on every way out.
class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    ~FileHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    HANDLE handle() const { return m_handle; }
    bool close()
    {
        const bool closed = ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// What lies under the name where the file could not be opened with `code`,
// in a student's words; empty where the error's text says enough. A
// working folder removed while the program ran (a network folder gone, or
// under Wine) can no longer be looked at itself.
std::string whatLiesThere(const std::wstring &name, DWORD code)
{
    const DWORD there = ::GetFileAttributesW(name.c_str());
    if (there == INVALID_FILE_ATTRIBUTES)
        return (code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND)
                       && ::GetFileAttributesW(L".") == INVALID_FILE_ATTRIBUTES
                   ? FolderGone
                   : "";
    if (there & FILE_ATTRIBUTE_REPARSE_POINT)
        return LinkUnderTheName;
    if (there & FILE_ATTRIBUTE_DIRECTORY)
        return FolderUnderTheName;
    return code == ERROR_ACCESS_DENIED ? WriteProtected : "";
}

// What lies under the name, opened as itself, where it is no regular file;
// null where it is one.
const char *notARegularFile(HANDLE file, const BY_HANDLE_FILE_INFORMATION &opened)
{
    if (opened.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return LinkUnderTheName;
    if (opened.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FolderUnderTheName;
    return ::GetFileType(file) == FILE_TYPE_DISK ? nullptr : OtherThingUnderTheName;
}

// Opens the file for appending, creating it if need be; a link in its place
// is opened as itself, to be refused. Sets `created`. Others may open the
// file meanwhile and wait for the lock, and may remove it, as an append
// does with a file it made and could not fill.
HANDLE openForAppend(const std::wstring &name, bool &created)
{
    HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    created = file != INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_ALREADY_EXISTS;
    return file;
}

// The whole file, locked for this handle alone.
Lock lockForAppend(HANDLE file, const AppendOptions &options)
{
    return lockWithDeadline(options, [file] {
        OVERLAPPED whole = {};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return Lock::Taken;
        return ::GetLastError() == ERROR_LOCK_VIOLATION || ::GetLastError() == ERROR_IO_PENDING ? Lock::Busy
                                                                                             : Lock::Failed;
    });
}

// Whether the name still leads to the open file: another program may have
// removed or replaced it while this one waited for the lock. A file being
// removed cannot be opened by its name at all.
bool nameStillLeadsTo(const std::wstring &name, const BY_HANDLE_FILE_INFORMATION &open)
{
    FileHandle named(::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info = {};
    return named.handle() != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(named.handle(), &info)
           && info.dwVolumeSerialNumber == open.dwVolumeSerialNumber && info.nFileIndexHigh == open.nFileIndexHigh
           && info.nFileIndexLow == open.nFileIndexLow;
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!windowsFileCalls().write(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

WindowsFileCalls systemFileCalls()
{
    return {[](HANDLE file, const void *bytes, DWORD size, DWORD *written) {
        return ::WriteFile(file, bytes, size, written, nullptr);
    }};
}

WindowsFileCalls &windowsFileCalls()
{
    static WindowsFileCalls calls = systemFileCalls();
    return calls;
}

std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName, const RecordLines &lines,
                                                    const AppendOptions &options)
{
    const std::string fileName = resultsFileName(studentName);
    const auto failure = [&](DWORD code, std::string reason = {}) {
        return ResultsFileError{errorText(code), fileName, std::move(reason)};
    };
    // A device name such as CON or NUL would take the record to a device.
    if (isRefusedByWindows(fileName))
        return failure(ERROR_INVALID_NAME);
    const std::wstring name = utf16(fileName);
    const std::string record = encodeRecord(lines);

    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        bool created = false;
        FileHandle file(openForAppend(name, created));
        if (file.handle() == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            return failure(code, whatLiesThere(name, code));
        }
        BY_HANDLE_FILE_INFORMATION opened = {};
        if (!::GetFileInformationByHandle(file.handle(), &opened))
            return failure(ERROR_ACCESS_DENIED, OtherThingUnderTheName);
        if (const char *what = notARegularFile(file.handle(), opened))
            return failure(ERROR_ACCESS_DENIED, what);
        // A second name would take the record to a file elsewhere, as a
        // symbolic link would.
        if (opened.nNumberOfLinks > 1)
            return failure(ERROR_ACCESS_DENIED, SecondName);

        // Windows keeps every write out of a range another program locked,
        // even for reading, so that no lock in the way can be written past.
        switch (lockForAppend(file.handle(), options)) {
        case Lock::Taken: break;
        case Lock::Busy: case Lock::GivenUp: return busyFileError(errorText(ERROR_ACCESS_DENIED), fileName);
        case Lock::Failed: case Lock::None: return failure(::GetLastError());
        }
        if (!nameStillLeadsTo(name, opened))
            continue; // open whatever the name leads to now
        LARGE_INTEGER before = {};
        if (!::SetFilePointerEx(file.handle(), {}, &before, FILE_END))
            return failure(::GetLastError());

        if (!writeAll(file.handle(), record) || !::FlushFileBuffers(file.handle())) {
            const DWORD code = ::GetLastError();
            // Take back whatever part of the record reached the file, and a
            // file this append made, so that no empty file is left behind.
            ::SetFilePointerEx(file.handle(), before, nullptr, FILE_BEGIN);
            ::SetEndOfFile(file.handle());
            if (created && before.QuadPart == 0)
                ::DeleteFileW(name.c_str()); // gone once the handle is closed
            return failure(code);
        }
        OVERLAPPED whole = {};
        ::UnlockFileEx(file.handle(), 0, MAXDWORD, MAXDWORD, &whole); // at once, not whenever the system gets to it
        if (!file.close())
            return failure(::GetLastError());
        return std::nullopt;
    }
    return failure(ERROR_SHARING_VIOLATION, FileKeptReplaced);
}
