#pragma once
// Reads a whole regular file. Anything else under the name (a pipe, a
// device, a folder) and a file larger than any folder of results could hold
// is refused with the reason; nothing is waited for.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr std::uintmax_t MaxResultsFileBytes = 256u << 20;

std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal);
