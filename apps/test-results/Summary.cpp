/*
 * Collects results files, reads their records and checks each against the built-in test it belongs
 * to. summarize drives the work: collectFiles turns the paths into a list of files, readFile reads
 * each one, and check notes what does not agree in a record. Nothing stops at a bad file or
 * record: faults stay with the record, and problems with files gather in the Summary, where
 * allSound looks at both.
 */
#include "Summary.h"

#include "BuiltInTests.h"
#include "RegularFile.h"
#include "VisibleText.h"
#include "TestRun.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// A path as UTF-8 text, whatever the system's own narrow encoding.
std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Adds a fault for each thing that disagrees, so one record may carry several. Only an unknown
// question count ends the check early, because then there is no test to compare with.
void check(StudentRecord &r)
{
    const ResultRecord &rec = r.record;
    const BuiltInTest *test = builtInTestWithQuestions(rec.questionCount());
    if (!test) { // the reader takes only records of a built-in test
        r.faults.push_back(std::to_string(rec.questionCount()) + " вопросов: нет такого теста");
        return;
    }
    r.test = test->definition;
    r.testName = std::string(test->name);
    const int n = rec.questionCount();
    // 0 stands for a variant the test does not have.
    r.variant = r.test->variantNamed(rec.variantName).value_or(0);
    if (r.variant == 0)
        r.faults.push_back("вариант «" + rec.variantName + "» не из теста " + r.testName);
    if (static_cast<long long>(rec.wrongCount) + rec.rightCount != n) // counts read from a file may be huge
        r.faults.push_back("неправильных " + std::to_string(rec.wrongCount) + " и правильных "
                           + std::to_string(rec.rightCount) + " вместе не " + std::to_string(n));
    const int plus = static_cast<int>(std::count(rec.marks.begin(), rec.marks.end(), true));
    if (rec.rightCount != plus)
        r.faults.push_back("правильных " + std::to_string(rec.rightCount) + ", а плюсов " + std::to_string(plus));
    // The count is clamped so that gradeFor is asked only about 0 to n: 25 right answers out of 20
    // are graded as 20, while the message still names 25.
    const std::string_view due = r.test->gradeFor(std::clamp(rec.rightCount, 0, n));
    if (rec.grade != due)
        r.faults.push_back("оценка «" + rec.grade + "», а за " + std::to_string(rec.rightCount)
                           + " правильных полагается «" + std::string(due) + "»");
}

// A file found in a folder that does not even begin like a record is some
// other file the teacher keeps there, not a spoilt results file.
bool beginsAsResults(const ResultsFileContents &contents)
{
    return !contents.records.empty() || (!contents.problems.empty() && contents.problems.front().line >= 2);
}

void readFile(const InputFile &input, Summary &summary)
{
    const fs::path path = input.path.lexically_normal();
    const std::string shownPath = visibleText(utf8(path));
    std::string refusal;
    const std::optional<std::string> bytes = readRegularFile(path, refusal);
    if (!bytes) {
        summary.problems.push_back({shownPath, 0, "не удалось прочитать: " + refusal});
        return;
    }
    const std::string fileName = utf8(path.filename());
    const bool txt = fileName.ends_with(".txt");
    ResultsFileContents contents = readResults(*bytes);
    // Only a file found in a folder and lacking .txt may be passed over; one that was named or
    // ends in .txt is counted, and its problems are reported. The false keeps this note from
    // spoiling the summary in allSound.
    if (!txt && !input.named && !beginsAsResults(contents)) {
        summary.problems.push_back({shownPath, 0, "пропущен: не файл результатов", false});
        return;
    }
    ++summary.filesRead;
    // A file called just ".txt" leaves an empty name, which studentLabel later replaces for
    // showing.
    const std::string student = visibleText(txt ? fileName.substr(0, fileName.size() - 4) : fileName);
    for (const ReadProblem &p : contents.problems)
        summary.problems.push_back({shownPath, p.line, visibleText(p.text)});
    std::error_code noTime;
    // If the time cannot be read, noTime takes the error and the records are still counted.
    const fs::file_time_type written = fs::last_write_time(path, noTime);
    int number = 0;
    for (ReadRecord &read : contents.records) {
        // The texts a record should hold are safe as they are; others are shown safely.
        const BuiltInTest *test = builtInTestWithQuestions(read.record.questionCount());
        // This must come before check, whose fault messages quote these texts. A variant the test
        // knows is left untouched, so check still finds it by name.
        if (!test || !test->definition->variantNamed(read.record.variantName))
            read.record.variantName = visibleText(read.record.variantName);
        if (read.record.grade.size() != 1 || read.record.grade[0] < '2' || read.record.grade[0] > '5')
            read.record.grade = visibleText(read.record.grade);
        // Records are numbered from 1 within their file.
        StudentRecord r{student, shownPath, ++number, read.firstLine, std::move(read.record), written};
        check(r);
        summary.records.push_back(std::move(r));
    }
}

} // namespace

bool Summary::allSound() const
{
    // A summary with no records and no problems counts as sound.
    return std::none_of(problems.begin(), problems.end(), [](const FileProblem &p) { return p.spoilsTheSummary; })
           && std::all_of(records.begin(), records.end(), [](const StudentRecord &r) { return r.faults.empty(); });
}

std::vector<InputFile> collectFiles(const std::vector<fs::path> &paths, std::vector<FileProblem> &problems)
{
    std::vector<InputFile> files;
    for (const fs::path &path : paths.empty() ? std::vector<fs::path>{"."} : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            std::vector<fs::path> found;
            // Only the folder's own files are taken, not those in folders below it.
            // increment(error) is used instead of ++ so that a failure ends the loop without an
            // exception; files found before it are still used.
            for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
                if (!it->is_directory(error))
                    found.push_back(it->path());
            if (error)
                problems.push_back({visibleText(utf8(path)), 0, "не удалось просмотреть папку: " + error.message()});
            // A directory is listed in no particular order, so sorting keeps the output the same
            // from run to run. Paths named by the caller keep their given order.
            std::sort(found.begin(), found.end());
            for (const fs::path &file : found)
                files.push_back({file, false});
        } else if (fs::exists(fs::symlink_status(path, error))) {
            files.push_back({path, true});
        } else {
            problems.push_back({visibleText(utf8(path)), 0, "нет такого файла или папки"});
        }
    }
    return files;
}

Summary summarize(const std::vector<fs::path> &paths)
{
    Summary summary;
    for (const InputFile &file : collectFiles(paths, summary.problems)) {
        // Noted before reading, so inputs also holds files that turn out unreadable or are passed
        // over.
        summary.inputs.push_back(file.path);
        readFile(file, summary);
    }
    return summary;
}

std::string studentLabel(const std::string &student)
{
    return student.empty() ? "(без имени)" : student;
}

std::string marksText(const ResultRecord &record)
{
    std::string marks;
    for (bool right : record.marks)
        marks += right ? RightMark : WrongMark;
    return marks;
}
