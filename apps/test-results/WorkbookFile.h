#pragma once
// The workbook written to a file of any name: libxlsxwriter opens its file
// by a narrow name, which Windows would read in the ANSI code page.

#include "Students.h"
#include "Summary.h"

#include <filesystem>

// False when it could not be written.
bool writeWorkbookFile(const std::filesystem::path &path, const Summary &summary, const ClassView &view);
