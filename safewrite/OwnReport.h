#pragma once
// Whether a file holds a report of this tool, of any kind: such a file may
// be replaced by the next run's, even in a folder that is read. Each kind is
// known by how it begins, which every report of it shares: the two CSV
// tables by their byte order mark and header row, the page by its head up to
// its title, the workbook by its sheets, the records' first and every one
// of them this tool's.

#include <string_view>

bool isOwnReport(std::string_view bytes);
