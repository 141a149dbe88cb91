#include "analysis/Summary.h"

#include "content/BuiltInTests.h"
#include "analysis/RegularFile.h"
#include "text/VisibleText.h"
#include "record/ResultRecord.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr unsigned MaxReadingThreads = 8; // reading waits on the disk as much as on the cores
constexpr std::size_t ReadingBatch = 1024; // files read before they join the summary

// A path as UTF-8 text, whatever the system's own narrow encoding.
std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

void check(StudentRecord &r)
{
    const int n = r.marks.questionCount();
    if (!r.test) { // the reader takes only records of a built-in test
        r.faults.push_back(std::to_string(n) + " вопросов: нет такого теста");
        return;
    }
    const std::string testName(r.testName());
    if (r.variant == 0)
        r.faults.push_back("вариант «" + std::string(r.variantName) + "» не из теста " + testName);
    if (static_cast<long long>(r.wrongCount) + r.rightCount != n) // counts read from a file may be huge
        r.faults.push_back("неправильных " + std::to_string(r.wrongCount) + " и правильных "
                           + std::to_string(r.rightCount) + " вместе не " + std::to_string(n));
    if (r.rightCount != r.marks.rightCount())
        r.faults.push_back("правильных " + std::to_string(r.rightCount) + ", а плюсов "
                           + std::to_string(r.marks.rightCount()));
    const std::string_view due = r.test->definition->gradeFor(std::clamp(r.rightCount, 0, n));
    if (r.grade != due)
        r.faults.push_back("оценка «" + std::string(r.grade) + "», а за " + std::to_string(r.rightCount)
                           + " правильных полагается «" + std::string(due) + "»");
}

// A text of the file's own, shown safely, kept as long as the file.
std::string_view ownText(StudentFile &file, std::string_view text)
{
    return file.ownTexts.emplace_back(visibleText(text));
}

// The texts a test holds are kept as the test's; others are the file's own.
StudentRecord studentRecord(StudentFile &file, int number, const ReadRecord &read)
{
    const ResultRecord &rec = read.record;
    const BuiltInTest *test = builtInTestWithQuestions(rec.questionCount());
    StudentRecord r{nullptr, number, read.firstLine, test, 0, rec.wrongCount, rec.rightCount, Marks(rec.marks)};
    if (test) {
        r.variant = test->definition->variantNamed(rec.variantName).value_or(0);
        if (r.variant)
            r.variantName = test->definition->variant(r.variant).name;
        for (const GradeBand &band : test->definition->gradeBands())
            if (band.mark == rec.grade)
                r.grade = band.mark;
    }
    if (!r.variant)
        r.variantName = ownText(file, rec.variantName);
    if (r.grade.empty())
        r.grade = ownText(file, rec.grade);
    check(r);
    return r;
}

// A file found in a folder that does not even begin like a record is some
// other file the teacher keeps there, not a spoilt results file.
bool beginsAsResults(const ResultsFileContents &contents)
{
    return !contents.records.empty() || (!contents.problems.empty() && contents.problems.front().line >= 2);
}

// One file as read, before it joins the summary.
struct FileRead
{
    std::optional<StudentFile> file;    // none when unread or no results file
    std::vector<StudentRecord> records; // their file still to be set
    std::vector<FileProblem> problems;
};

// Touches nothing but its file, so that files can be read side by side.
FileRead readFile(const InputFile &input)
{
    const fs::path path = input.path.lexically_normal();
    const std::string shownPath = visibleText(utf8(path));
    std::string refusal;
    const std::optional<std::string> bytes = readRegularFile(path, refusal);
    if (!bytes)
        return {{}, {}, {{shownPath, 0, "не удалось прочитать: " + refusal}}};
    const std::string fileName = utf8(path.filename());
    const bool txt = fileName.ends_with(".txt");
    const ResultsFileContents contents = readResults(*bytes, builtInQuestionCounts());
    if (!txt && !input.named && !beginsAsResults(contents))
        return {{}, {}, {{shownPath, 0, "пропущен: не файл результатов", false}}};
    std::error_code noTime;
    FileRead read{StudentFile{visibleText(txt ? fileName.substr(0, fileName.size() - 4) : fileName), shownPath,
                              fs::last_write_time(path, noTime)},
                  {}, {}};
    for (const ReadProblem &p : contents.problems)
        read.problems.push_back({shownPath, p.line, visibleText(p.text)});
    int number = 0;
    for (const ReadRecord &record : contents.records)
        read.records.push_back(studentRecord(*read.file, ++number, record));
    return read;
}

void add(FileRead &read, Summary &summary)
{
    std::move(read.problems.begin(), read.problems.end(), std::back_inserter(summary.problems));
    if (!read.file)
        return;
    const StudentFile &file = summary.files.emplace_back(std::move(*read.file));
    for (StudentRecord &r : read.records) {
        r.file = &file;
        summary.records.push_back(std::move(r));
    }
}

// Calls work(0) to work(count - 1) on up to MaxReadingThreads cores; this
// thread takes part, and does it all where no other can be started.
void inParallel(std::size_t count, const std::function<void(std::size_t)> &work)
{
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t i; (i = next++) < count;)
            work(i);
    };
    const std::size_t threads = std::min<std::size_t>(
        count, std::clamp(std::thread::hardware_concurrency(), 1U, MaxReadingThreads));
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() + 1 < threads)
            helpers.emplace_back(worker);
    } catch (const std::system_error &) {
    }
    worker();
}

} // namespace

bool Summary::allSound() const
{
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
            for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
                if (!it->is_directory(error))
                    found.push_back(it->path());
            if (error)
                problems.push_back({visibleText(utf8(path)), 0, "не удалось просмотреть папку: " + error.message()});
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

// The files are read on several cores, a batch at a time so that few wait
// in memory, and join the summary in their order.
Summary summarize(const std::vector<fs::path> &paths)
{
    return summarize(paths, [](std::size_t, std::size_t) { return true; });
}

Summary summarize(const std::vector<fs::path> &paths, const ReadingProgress &goOn)
{
    Summary summary;
    const std::vector<InputFile> files = collectFiles(paths, summary.problems);
    std::vector<FileRead> batch;
    for (std::size_t first = 0; first < files.size(); first += ReadingBatch) {
        batch.assign(std::min(ReadingBatch, files.size() - first), {});
        inParallel(batch.size(), [&](std::size_t i) { batch[i] = readFile(files[first + i]); });
        for (std::size_t i = 0; i < batch.size(); ++i) {
            summary.inputs.push_back(files[first + i].path);
            add(batch[i], summary);
        }
        if (!goOn(first + batch.size(), files.size()))
            break;
    }
    return summary;
}

std::string_view studentLabel(const std::string &student)
{
    return student.empty() ? "(без имени)" : std::string_view(student);
}

Marks::Marks(const std::vector<bool> &marks) : m_count(static_cast<std::uint8_t>(marks.size()))
{
    for (std::size_t i = 0; i < marks.size(); ++i)
        m_bits |= static_cast<std::uint32_t>(marks[i]) << i;
}

void appendMarks(std::string &out, const Marks &marks)
{
    for (int k = 1; k <= marks.questionCount(); ++k)
        out += marks.right(k) ? RightMark : WrongMark;
}
