/*
 * Refuses an existing path by two checks in turn: identity with an input, then contents that parse
 * as results records.
 */
#include "reports/OutputGuard.h"

#include "analysis/RegularFile.h"
#include "content/BuiltInTests.h"
#include "record/ResultsReader.h"

#include <filesystem>

std::string whyNotAnOutput(const std::string &path, const Summary &summary)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return {};
    // equivalent() compares the files themselves, so a link or another spelling of an input's path
    // matches too.
    for (const std::filesystem::path &input : summary.inputs)
        if (std::filesystem::equivalent(path, input, error))
            return "это один из прочитанных файлов";
    std::string refusal;
    if (const auto bytes = readRegularFile(path, refusal); bytes && !readResults(*bytes, builtInQuestionCounts()).records.empty())
        return "в нём записи результатов";
    return {};
}
