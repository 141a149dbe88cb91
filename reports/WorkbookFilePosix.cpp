/*
 * Hands the path's narrow string to writeXlsx and returns its result.
 */
#include "reports/WorkbookFile.h"

#include "reports/Reports.h"

bool writeWorkbookFile(const std::filesystem::path &path, const Report &report, std::size_t *cutCells)
{
    return writeXlsx(path.string(), report, cutCells);
}
