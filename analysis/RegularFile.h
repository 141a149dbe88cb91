#pragma once
// Reads a whole results file: a regular file of at most 256 MB, larger than
// any folder of results could hold (text/RegularFile.h).

#include "text/RegularFile.h"

inline constexpr std::uintmax_t MaxResultsFileBytes = 256u << 20;

inline std::optional<std::string> readRegularFile(const std::filesystem::path &path, std::string &refusal,
                                                  FileFacts *facts = nullptr)
{
    return readRegularFileUpTo(path, MaxResultsFileBytes, "больше 256 МБ: это не файл результатов", refusal, facts);
}
