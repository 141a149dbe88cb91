#pragma once
// A results file is read whole as a regular file of at most 256 MB, larger
// than any folder of results could hold (text/RegularFile.h).

#include "text/RegularFile.h"

inline constexpr std::uintmax_t MaxResultsFileBytes = 256u << 20;

inline ReadingRules resultsFileRules()
{
    return {.maxBytes = MaxResultsFileBytes, .tooLarge = "больше 256 МБ: это не файл результатов"};
}
