// The workbook is written in its folder, made the current one meanwhile,
// under a plain name that every code page spells alike, and then takes the
// name asked for: a relative narrow name leaves the folder's own letters
// to Windows.
#include "reports/WorkbookFile.h"

#include "reports/Reports.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

bool writeWorkbookFile(const std::filesystem::path &path, const Report &report, std::size_t *cutCells)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::absolute(path, error);
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::current_path(target.parent_path(), error);
    if (error)
        return false;
    const std::string plainName = "~test-results-" + std::to_string(::GetCurrentProcessId()) + ".xlsx";
    bool written = writeXlsx(plainName, report, cutCells);
    if (written)
        std::filesystem::rename(plainName, target.filename(), error);
    if (!written || error) {
        std::filesystem::remove(plainName, error);
        written = false;
    }
    std::filesystem::current_path(previous, error);
    return written;
}
