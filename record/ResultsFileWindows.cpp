// Appending a record with the Windows file calls.
#include "record/ResultsFile.h"

#include "record/LockRetry.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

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

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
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

std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName, const ResultReport &report,
                                                    const AppendOptions &options)
{
    const std::string fileName = resultsFileName(studentName);
    const auto failure = [&](DWORD code, std::string reason = {}) {
        return ResultsFileError{errorText(code), fileName, std::move(reason)};
    };
    // A device name such as CON or NUL would take the record to a device.
    if (isRefusedByWindows(fileName))
        return failure(ERROR_INVALID_NAME);
    const std::string record = encodeRecord(report);

    // Others may open the file meanwhile and wait for the lock; a link in its
    // place is opened as itself and refused.
    FileHandle file(::CreateFileW(utf16(fileName).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (file.handle() == INVALID_HANDLE_VALUE)
        return failure(::GetLastError());
    BY_HANDLE_FILE_INFORMATION info = {};
    if (::GetFileType(file.handle()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.handle(), &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        return failure(ERROR_ACCESS_DENIED, "Это не обычный файл.");

    switch (lockForAppend(file.handle(), options)) {
    case Lock::Taken: break;
    case Lock::Busy: return failure(ERROR_ACCESS_DENIED, "Файл занят другой программой.");
    case Lock::Failed: return failure(::GetLastError());
    }
    LARGE_INTEGER before = {};
    if (!::SetFilePointerEx(file.handle(), {}, &before, FILE_END))
        return failure(::GetLastError());

    if (!writeAll(file.handle(), record) || !::FlushFileBuffers(file.handle())) {
        const DWORD code = ::GetLastError();
        // Take back whatever part of the record reached the file.
        ::SetFilePointerEx(file.handle(), before, nullptr, FILE_BEGIN);
        ::SetEndOfFile(file.handle());
        return failure(code);
    }
    OVERLAPPED whole = {};
    ::UnlockFileEx(file.handle(), 0, MAXDWORD, MAXDWORD, &whole); // at once, not whenever the system gets to it
    if (!file.close())
        return failure(::GetLastError());
    return std::nullopt;
}
