#pragma once
// The workbook written to a file of any name: libxlsxwriter opens its file
// by a narrow name, which Windows would read in the ANSI code page.

#include "analysis/Report.h"

#include <filesystem>

// False when it could not be written; `cutCells` as writeXlsx gives it.
bool writeWorkbookFile(const std::filesystem::path &path, const Report &report, std::size_t *cutCells = nullptr);
