/*
 * On POSIX, path.string() yields the path's bytes unconverted, so writeXlsx can take them
 * directly.
 */
#include "WorkbookFile.h"

#include "Reports.h"

bool writeWorkbookFile(const std::filesystem::path &path, const Summary &summary, const ClassView &view)
{
    return writeXlsx(path.string(), summary, view);
}
