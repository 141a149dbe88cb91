/*
 * Writes a report to a new file beside the target, flushes it, and moves it over the target.
 * create() must succeed first, since the later steps open the file again by m_temporary. Until
 * replace() sets m_replaced, the destructor removes the new file.
 */
#include "safewrite/OutputFile.h"

#include "text/SystemError.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>
#include <windows.h>

namespace {

constexpr int NameAttempts = 100;

// Call it right after the failure, before another system call replaces the thread's last error.
std::string lastError()
{
    return systemErrorText(std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
}

} // namespace

OutputFile::~OutputFile()
{
    std::error_code ignored;
    if (!m_temporary.empty() && !m_replaced)
        std::filesystem::remove(m_temporary, ignored);
}

bool OutputFile::create()
{
    const std::filesystem::path folder = m_path.parent_path().empty() ? "." : m_path.parent_path();
    std::random_device random;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        // For report.csv and the number 42 this gives .report.csv.new-42, in the same folder so
        // that the move stays on one volume.
        const std::filesystem::path name =
            folder / (L"." + m_path.filename().wstring() + L".new-" + std::to_wstring(random() % 1000000));
        // CREATE_NEW fails if the name is taken, so no existing file is opened or emptied.
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                          nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
            m_temporary = name;
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    m_error = lastError();
    return false;
}

bool OutputFile::writeWith(const std::function<void(std::ostream &)> &write)
{
    std::ofstream out(m_temporary, std::ios::binary | std::ios::trunc);
    if (out)
        write(out);
    // Closing writes out what is still buffered, so the stream's state is only final after it.
    out.close();
    if (!out)
        m_error = systemErrorText(errno);
    return !out.fail();
}

bool OutputFile::replace()
{
    const HANDLE file = ::CreateFileW(m_temporary.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    bool flushed = file != INVALID_HANDLE_VALUE && ::FlushFileBuffers(file);
    // Closed even if the flush failed, and before the move: the handle shares nothing, so the file
    // could not be moved while it is open.
    if (file != INVALID_HANDLE_VALUE)
        flushed &= ::CloseHandle(file) != 0;
    if (!flushed
        || !::MoveFileExW(m_temporary.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        m_error = lastError();
        return false;
    }
    m_replaced = true;
    return true;
}
