/*
 * Reads a folder into a summary, shortens the paths in it, then derives from it all that a
 * FolderReading holds. The shortening has to come first: the constructor keys the last numbers by
 * file name, and the summary is const from then on.
 */
#include "journal/FolderReading.h"

#include "analysis/InputFiles.h"
#include "owntests/OwnTestFiles.h"
#include "reports/Columns.h"
#include "text/RussianOrder.h"
#include "text/VisibleText.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

namespace {

// Paths under the folder as test-results run in it names them
// ("8А/Иванов.txt"), so that the views and the reports saved are its.
void namedWithinFolder(Summary &summary, const std::filesystem::path &folder)
{
    std::string prefix = visibleText(utf8(folder.lexically_normal()));
    // Trailing separators are stripped and one is put back, so "data" and "data/" give the same
    // prefix, and a name under "data2" does not match it.
    while (!prefix.empty() && (prefix.back() == '/' || prefix.back() == char(std::filesystem::path::preferred_separator)))
        prefix.pop_back();
    prefix += char(std::filesystem::path::preferred_separator);
    const auto within = [&](std::string &name) {
        if (name.starts_with(prefix))
            name.erase(0, prefix.size());
    };
    for (auto *files : {&summary.files, &summary.otherNames})
        for (const auto &file : *files)
            within(file->fileName);
    for (FileProblem &problem : summary.problems) {
        within(problem.fileName);
        // Each pass shortens the text, so the loop ends. It relies on the prefix never being
        // empty, which its closing separator ensures: an empty one would be found forever.
        for (std::size_t at; (at = problem.text.find(prefix)) != std::string::npos;)
            problem.text.erase(at, prefix.size()); // "тот же файл, что и 8А/Иванов.txt"
    }
}

std::shared_ptr<const FolderReading::LastNumbers> lastNumbersOf(const Summary &summary)
{
    auto numbers = std::make_shared<FolderReading::LastNumbers>();
    FolderReading::LastNumbers &last = *numbers;
    const StudentFile *file = nullptr;
    int *number = nullptr;
    for (const StudentRecord &r : summary.records) {
        if (&r.file() != file) { // a file's records come together: a look-up a file, not a record
            file = &r.file();
            // The pointer stays good while the map grows, since unordered_map does not move its
            // elements. A new entry starts at 0, and a file without records gets none.
            number = &last[file->fileName];
        }
        *number = std::max(*number, r.number());
    }
    return numbers;
}

// Each class spelled alike is compared in Russian order once, not each of
// a million files.
std::vector<std::string> classesOf(const Summary &summary)
{
    std::set<std::string, RussianLess> classes;
    // The views point into the summary's own strings, which outlive this set.
    std::unordered_set<std::string_view> seen;
    for (const auto &file : summary.files)
        if (!file->className.empty() && seen.insert(file->className).second)
            classes.emplace(file->className);
    return {classes.begin(), classes.end()};
}

std::vector<FolderReading::GradebookLine> gradebookLinesOf(const Gradebook &gradebook)
{
    std::vector<FolderReading::GradebookLine> lines;
    // A student with three tests gives three lines, one with none gives none. The pointers hold
    // only while the gradebook's rows stay where they are.
    for (const GradebookRow &row : gradebook.rows)
        for (const TestAttempts &t : row.tests)
            lines.emplace_back(&row, &t);
    return lines;
}

} // namespace

// Members are initialised in the order the header declares them, and the later ones use `summary`
// and `report`, so that order matters. The report is made from the member, not from `read`, which
// has been moved from by then.
FolderReading::FolderReading(Summary &&read)
    : summary(std::move(read)), report(makeReport(summary)), lastNumbers(lastNumbersOf(summary)),
      classes(classesOf(summary)), gradebookLines(gradebookLinesOf(report.gradebook)),
      questionColumns(questionColumnCount(summary))
{
}

std::shared_ptr<const FolderReading> readFolder(const std::filesystem::path &folder, const ReadingProgress &goOn,
                                                const std::vector<RecordedTest> &givenTests)
{
    bool stopped = false;
    Summary read = summarize({folder}, [&](std::size_t filesRead, std::size_t files) {
        // A Summary comes back even from a reading that was stopped, so the answer of `goOn` is
        // kept here to tell the two apart.
        stopped = !goOn(filesRead, files);
        return !stopped;
    }, {}, givenTests, isToolsOwnFile);
    if (stopped)
        return nullptr; // no report of a part
    namedWithinFolder(read, folder);
    return std::make_shared<const FolderReading>(std::move(read));
}
