#include "safewrite/OutputChecks.h"

#include "safewrite/OwnReport.h"
#include "analysis/RegularFile.h"
#include "content/BuiltInTests.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Enough of a file's beginning to tell a CSV or page of this tool, however
// large the rest: such a report may be larger than any results file.
constexpr std::size_t BeginningBytes = 64 << 10;

std::string beginningOf(const fs::path &path)
{
    std::string bytes(BeginningBytes, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool sameFile(const fs::path &a, const fs::path &b)
{
    std::error_code error;
    return a.lexically_normal() == b.lexically_normal() || fs::equivalent(a, b, error);
}

// Why `output` may not take a report; empty when it may.
std::string whyNot(const NamedOutput &output, const std::vector<NamedOutput> &earlier, const Summary &summary,
                   const std::vector<fs::path> &classLists)
{
    for (const NamedOutput &other : earlier)
        if (!other.standardOutput && sameFile(output.file, other.file))
            return std::string("назван и для ") + other.option + ", и для " + output.option;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(output.file, error);
    if (!fs::exists(status))
        return {};
    if (fs::is_symlink(status))
        return "это символическая ссылка";
    if (!fs::is_regular_file(status))
        return "не обычный файл";
    if (std::any_of(classLists.begin(), classLists.end(), [&](const fs::path &list) { return sameFile(output.file, list); }))
        return "это список класса";
    if (isOwnReport(beginningOf(output.file))) // last time's report, kept among the results
        return {};
    std::string refusal;
    const auto bytes = readRegularFile(output.file, refusal, nullptr, resultsFileRules());
    if (!bytes)
        return "не удалось прочитать: " + refusal;
    if (isOwnReport(*bytes)) // last time's report, kept among the results
        return {};
    for (const auto input : summary.inputs)
        if (sameFile(output.file, fs::path(input)))
            return "это один из прочитанных файлов";
    if (bytes->empty()) // nothing to lose, such as what a full disk left of a report
        return {};
    if (!readResults(*bytes, builtInQuestionCounts()).records.empty())
        return "в нём записи результатов";
    return "это не отчёт test-results";
}

// Why `output` may not go to the standard output; empty when it may.
std::string whyNotToStandardOutput(const NamedOutput &output, const std::vector<NamedOutput> &earlier)
{
    if (output.kind == ReportKind::Workbook)
        return "--xlsx " + output.path + ": книга не выводится на стандартный вывод, назовите файл";
    for (const NamedOutput &other : earlier)
        if (other.standardOutput)
            return std::string("на стандартный вывод названы и ") + other.option + ", и " + output.option
                   + ": туда выводится один отчёт";
    return {};
}

} // namespace

std::optional<std::string> refusedOutput(const std::vector<NamedOutput> &outputs, const Summary &summary,
                                         const std::vector<fs::path> &classLists)
{
    for (auto output = outputs.begin(); output != outputs.end(); ++output) {
        const std::vector<NamedOutput> earlier(outputs.begin(), output);
        if (output->standardOutput) {
            if (const std::string why = whyNotToStandardOutput(*output, earlier); !why.empty())
                return why;
        } else if (const std::string why = whyNot(*output, earlier, summary, classLists); !why.empty()) {
            return "не перезаписываю " + output->path + ": " + why;
        }
    }
    return std::nullopt;
}

std::optional<std::string> whyNoReport(const Summary &summary)
{
    if (std::any_of(summary.problems.begin(), summary.problems.end(), [](const FileProblem &p) { return p.namedUnread; }))
        return "отчёты не записаны, прежние файлы не тронуты: прочитано не всё, что названо";
    if (summary.records.empty())
        return "отчёты не записаны, прежние файлы не тронуты: не прочитано ни одной записи";
    return std::nullopt;
}
