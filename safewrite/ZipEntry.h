#pragma once
// One file out of a ZIP archive's bytes, such as a part of a workbook.

#include <optional>
#include <string>
#include <string_view>

// The entry's bytes, stored or deflated; none when the archive has no such
// entry or cannot be read.
std::optional<std::string> zipEntry(std::string_view archive, std::string_view name);
