#include "analysis/Summary.h"

#include "content/BuiltInTests.h"
#include "analysis/InputFiles.h"
#include "analysis/MemoryBudget.h"
#include "analysis/RegularFile.h"
#include "analysis/WorkerThreads.h"
#include "text/RussianOrder.h"
#include "text/SystemError.h"
#include "text/VisibleText.h"
#include "record/ResultRecord.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ReadingBatch = 1024; // files read before they join the summary
constexpr std::size_t FilesPerTurn = 8;       // read by one thread at a time: a class's few start few threads
constexpr std::uintmax_t MemoryPerByte = 2; // of a file being read: its bytes, and once more converted from UTF-8
// Files read side by side take no more at once: two of the largest a file may be.
constexpr std::uintmax_t ReadingMemory = 2 * MemoryPerByte * MaxResultsFileBytes;
// A file smaller takes no share: one a thread, they are too few to count.
constexpr std::uintmax_t UncountedBytes = 1 << 20;

// A text of the file's own, shown safely, kept as long as the file.
std::uint32_t ownText(StudentFile &file, std::string_view text)
{
    file.ownTexts.push_back(visibleText(text));
    return static_cast<std::uint32_t>(file.ownTexts.size() - 1);
}

// One file as read, before it joins the summary.
struct FileRead
{
    std::unique_ptr<StudentFile> file;  // none when unread or no results file
    std::vector<StudentRecord> records; // of that file
    std::vector<FileProblem> problems;
    FileIdentity identity{};
    bool link = false; // read through a link named
};

// The path without its "." and ".." parts. A Windows path that begins with
// two separators, of a network share (\\server\share) or with \\?\, is
// left as it is: the library would make the two one.
fs::path normalPath(const fs::path &path)
{
    const fs::path::string_type &text = path.native();
    if (fs::path::preferred_separator == '\\' && text.size() > 1 && text[0] == text[1]
        && (text[0] == '\\' || text[0] == '/'))
        return path;
    return path.lexically_normal();
}

// A link found in a folder is not read: a link to a file among those read
// would credit its records to a second name, and one to a file elsewhere
// would put a file that is none of the teacher's into a report.
FileProblem linkProblem(const fs::path &path, const std::string &shownPath, const std::vector<FolderRead> &folders)
{
    std::error_code error;
    const std::optional<fs::path> target = finalPath(path, error);
    if (!target)
        return {shownPath, 0, "не удалось прочитать: " + systemErrorText(error)};
    for (const FolderRead &folder : folders) {
        const fs::path within = target->lexically_relative(folder.resolved);
        if (!within.empty() && *within.begin() != "..")
            return {shownPath, 0,
                    "ссылка на " + visibleText(utf8(normalPath(folder.named / within)))
                        + ": её записи посчитаны под тем именем",
                    true, true};
    }
    return {shownPath, 0, "пропущен: ссылка ведёт за пределы читаемых папок"};
}

// A file's first bytes, more than any report's known beginning holds.
std::string beginningOf(const fs::path &path)
{
    std::string head(std::size_t(64) << 10, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// Touches nothing but its file, so that files can be read side by side,
// and no more memory at once than the budget.
FileRead readFile(const InputFile &input, const std::vector<FolderRead> &folders, MemoryBudget &budget,
                  const OwnFileCheck &isOwnFile)
{
    const fs::path path = normalPath(fs::path(input.path));
    const std::string shownPath = visibleText(utf8(path));
    std::string refusal;
    FileFacts facts;
    MemoryBudget::Share memory;
    ReadingRules rules = resultsFileRules();
    rules.followLinks = input.named;
    rules.sizeKnown = [&](std::uintmax_t size) {
        if (size >= UncountedBytes)
            memory = budget.take(size * MemoryPerByte);
    };
    try {
        std::optional<std::string> bytes = readRegularFile(path, refusal, &facts, rules);
        if (facts.link)
            return {{}, {}, {linkProblem(path, shownPath, folders)}};
        const std::string fileName = utf8(path.filename());
        const bool txt = fileName.ends_with(".txt");
        const bool mayBeOwnFile = !txt && !input.named && isOwnFile;
        if (!bytes) {
            // A school's page may be larger than any results file: known by its beginning.
            if (mayBeOwnFile && refusal == rules.tooLarge && isOwnFile(beginningOf(path)))
                return {};
            return {{}, {}, {{shownPath, 0, "не удалось прочитать: " + refusal, true, false, input.named}}};
        }
        const std::size_t nameLength = visibleText(fileName).size();
        const ResultsFileContents contents = readResults(*bytes, builtInQuestionCounts());
        if (!txt && !input.named && !contents.resultsFile) {
            if (mayBeOwnFile && isOwnFile(*bytes))
                return {};
            return {{}, {}, {{shownPath, 0, "пропущен: не файл результатов", false}}};
        }
        bytes.reset();
        FileRead read{std::make_unique<StudentFile>(shownPath, nameLength, facts.written), {}, {}, facts.identity,
                      input.link};
        read.file->className = input.className;
        for (const ReadProblem &p : contents.problems)
            read.problems.push_back({shownPath, p.line, visibleText(p.text)});
        read.records.reserve(contents.records.size());
        for (const ReadRecord &record : contents.records)
            read.records.emplace_back(*read.file, record.number, record);
        return read;
    } catch (const std::bad_alloc &) {
        return {{}, {}, {{shownPath, 0, "не удалось прочитать: не хватило памяти", true, false, input.named}}};
    }
}

// A file reached again under another name, through a link or a second
// path, is named beside the first and counted once.
struct IdentityHash
{
    std::size_t operator()(const FileIdentity &id) const { return std::hash<std::uint64_t>()(id.index * 31 + id.device); }
};

// The file each was first read as.
using FilesRead = std::unordered_map<FileIdentity, StudentFile *, IdentityHash>;

bool sameStudent(const StudentFile &a, const StudentFile &b)
{
    return foldedName(a.className) == foldedName(b.className) && foldedName(a.student()) == foldedName(b.student());
}

// A file read again is counted once. Under a second name of its own, a hard
// link, its records are shown under both names, neither credited silently;
// under a link or a path given twice, under the first.
void addAgain(FileRead &read, StudentFile &first, Summary &summary)
{
    if (read.link || sameStudent(*read.file, first)) {
        summary.problems.push_back({read.file->fileName, 0,
                                    "тот же файл, что и " + first.fileName + ": его записи посчитаны один раз", true,
                                    true});
        return;
    }
    StudentFile **last = &first.otherName;
    while (*last)
        last = &(*last)->otherName;
    *last = read.file.get();
    summary.problems.push_back({read.file->fileName, 0, otherNamesNote(first) + ": записи показаны под каждым", true,
                                true});
    summary.otherNames.push_back(std::move(read.file));
}

// The own test a record names, the first of its records read making it
// one of the summary's tests with that record's number of questions.
const RecordedTest &ownTestOf(const StudentRecord &record, Summary &summary)
{
    for (const RecordedTest &test : summary.ownTests)
        if (test.title == record.ownTestTitle() && test.fingerprint == record.ownTestFingerprint())
            return test;
    const int order = static_cast<int>(builtInRecordedTests().size() + summary.ownTests.size());
    return summary.ownTests.emplace_back(RecordedTest{record.ownTestTitle(), nullptr, record.ownTestTitle(),
                                                      record.ownTestFingerprint(), record.marks().questionCount(),
                                                      order});
}

// Two versions of one title are told apart by their fingerprints.
void nameOwnTests(Summary &summary)
{
    for (RecordedTest &test : summary.ownTests)
        if (std::count_if(summary.ownTests.begin(), summary.ownTests.end(),
                          [&](const RecordedTest &other) { return other.title == test.title; })
            > 1)
            test.name = test.title + " (" + test.fingerprint + ")";
}

void add(FileRead &read, Summary &summary, FilesRead &filesRead)
{
    for (StudentRecord &record : read.records)
        if (record.ownTest())
            record.setOwnTest(ownTestOf(record, summary));
    if (read.file) {
        const auto [first, isNew] = filesRead.emplace(read.identity, read.file.get());
        if (!isNew)
            return addAgain(read, *first->second, summary);
    }
    std::move(read.problems.begin(), read.problems.end(), std::back_inserter(summary.problems));
    if (!read.file)
        return;
    read.file->firstRecord = summary.records.size();
    summary.files.push_back(std::move(read.file));
    std::move(read.records.begin(), read.records.end(), std::back_inserter(summary.records));
}

// Room for the records of the files still to come, reckoned from the first
// ones read: the median of theirs a file, so that a few long files among
// them are not taken for all, and a fifth to spare. Grown step by step, the
// records would be moved and their memory touched twice over; where the
// room cannot be had, they are grown as they come.
void makeRoomForRecords(std::vector<StudentRecord> &records, std::vector<std::size_t> recordsPerFile,
                        std::size_t filesToCome)
{
    const auto median = recordsPerFile.begin() + static_cast<std::ptrdiff_t>(recordsPerFile.size() / 2);
    std::nth_element(recordsPerFile.begin(), median, recordsPerFile.end());
    try {
        records.reserve(records.size() + filesToCome * *median * 6 / 5);
    } catch (const std::exception &) { // std::bad_alloc, std::length_error
    }
}

} // namespace

// The shown path ends with the shown name: what makes a character unsafe
// to show is the character alone.
StudentFile::StudentFile(std::string fileName, std::size_t nameLength, std::filesystem::file_time_type written)
    : fileName(std::move(fileName)), written(written), m_nameLength(std::min(nameLength, this->fileName.size()))
{
}

std::string_view StudentFile::student() const
{
    std::string_view name = std::string_view(fileName).substr(fileName.size() - m_nameLength);
    if (name.ends_with(".txt"))
        name.remove_suffix(4);
    return name;
}

// The texts a test holds are kept as the test's; others are the file's own.
StudentRecord::StudentRecord(StudentFile &file, int number, const ReadRecord &read)
    : m_file(&file), m_number(number), m_firstLine(read.firstLine),
      m_test(read.record.ownTest() ? nullptr : builtInRecordedTest(read.record.questionCount())), m_wrongCount(read.record.wrongCount),
      m_rightCount(read.record.rightCount), m_marks(read.record.marks)
{
    const ResultRecord &rec = read.record;
    if (m_test) {
        m_variant = m_test->definition->variantNamed(rec.variantName).value_or(0);
        const auto bands = m_test->definition->gradeBands();
        for (std::size_t b = 0; b < bands.size(); ++b)
            if (bands[b].mark == rec.grade)
                m_gradeBand = static_cast<std::uint32_t>(b);
    }
    if (rec.ownTest()) {
        m_ownTestText = ownText(file, rec.testTitle);
        ownText(file, rec.testFingerprint);
    }
    if (!m_variant)
        m_ownVariantText = ownText(file, rec.variantName);
    if (m_gradeBand == NoText)
        m_ownGradeText = ownText(file, rec.grade);
    if (std::vector<std::string> faults = faultsFound(); !faults.empty())
        m_faults = std::make_unique<const std::vector<std::string>>(std::move(faults));
}

std::string_view StudentRecord::variantName() const
{
    if (!m_variant)
        return m_file->ownTexts[m_ownVariantText];
    return m_test->builtIn() ? m_test->definition->variant(m_variant).name
                             : std::string_view(m_test->variants[std::size_t(m_variant - 1)]);
}

std::string_view StudentRecord::grade() const
{
    if (m_gradeBand == NoText)
        return m_file->ownTexts[m_ownGradeText];
    return m_test->builtIn() ? m_test->definition->gradeBands()[m_gradeBand].mark
                             : std::string_view(m_test->gradeBands[m_gradeBand].mark);
}

// An own test's record, whose test the summary does not know yet, is
// checked by its own counts alone.
std::vector<std::string> StudentRecord::faultsFound() const
{
    const int n = m_marks.questionCount();
    if (!m_test && !ownTest()) // the reader takes only records of a built-in test or an own one
        return {std::to_string(n) + " вопросов: нет такого теста"};
    std::vector<std::string> faults;
    if (m_test && m_variant == 0 && (m_test->builtIn() || m_test->fileGiven))
        faults.push_back("вариант " + quotedInMessage(variantName()) + " не из теста " + m_test->name);
    if (static_cast<long long>(m_wrongCount) + m_rightCount != n) // counts read from a file may be huge
        faults.push_back("неправильных " + std::to_string(m_wrongCount) + " и правильных "
                         + std::to_string(m_rightCount) + " вместе не " + std::to_string(n));
    if (m_rightCount != m_marks.rightCount())
        faults.push_back("правильных " + std::to_string(m_rightCount) + ", а плюсов "
                         + std::to_string(m_marks.rightCount()));
    if (!m_test)
        return faults;
    if (!m_test->builtIn() && n != m_test->questionCount)
        faults.push_back(std::to_string(n) + " вопросов, а в тесте «" + m_test->title + "» "
                         + std::to_string(m_test->questionCount));
    if (!m_test->builtIn() && !m_test->fileGiven)
        return faults;
    const int right = std::clamp(m_rightCount, 0, n);
    const std::string_view due = m_test->builtIn() ? m_test->definition->gradeFor(right) : m_test->gradeFor(right);
    if (grade() != due)
        faults.push_back("оценка " + quotedInMessage(grade()) + ", а за " + std::to_string(m_rightCount)
                         + " правильных полагается «" + std::string(due) + "»");
    return faults;
}

// Its variant and grade found among the test's, when its file was given.
void StudentRecord::setOwnTest(const RecordedTest &test)
{
    m_test = &test;
    const auto variant = std::find(test.variants.begin(), test.variants.end(), variantName());
    if (variant != test.variants.end())
        m_variant = static_cast<int>(variant - test.variants.begin()) + 1;
    for (std::size_t b = 0; b < test.gradeBands.size(); ++b)
        if (test.gradeBands[b].mark == grade())
            m_gradeBand = static_cast<std::uint32_t>(b);
    std::vector<std::string> faults = faultsFound();
    m_faults = faults.empty() ? nullptr : std::make_unique<const std::vector<std::string>>(std::move(faults));
}

const std::vector<std::string> &StudentRecord::faults() const
{
    static const std::vector<std::string> none;
    return m_faults ? *m_faults : none;
}

bool Summary::allSound() const
{
    return std::none_of(problems.begin(), problems.end(), [](const FileProblem &p) { return p.spoilsTheSummary; })
           && std::all_of(records.begin(), records.end(), [](const StudentRecord &r) { return r.faults().empty(); });
}

bool Summary::anyFileTwice() const
{
    return std::any_of(problems.begin(), problems.end(), [](const FileProblem &p) { return p.secondName; });
}

bool Summary::hasClasses() const
{
    return std::any_of(files.begin(), files.end(), [](const auto &file) { return !file->className.empty(); });
}

// The files are read on several cores, a batch at a time so that few wait
// in memory, and join the summary in their order.
Summary summarize(const std::vector<fs::path> &paths, const std::string &onlyClass,
                  const std::vector<RecordedTest> &givenTests, const OwnFileCheck &isOwnFile)
{
    return summarize(paths, [](std::size_t, std::size_t) { return true; }, onlyClass, givenTests, isOwnFile);
}

Summary summarize(const std::vector<fs::path> &paths, const ReadingProgress &goOn, const std::string &onlyClass,
                  const std::vector<RecordedTest> &givenTests, const OwnFileCheck &isOwnFile)
{
    Summary summary;
    for (const RecordedTest &test : givenTests) {
        // A test given twice, as its file and as its sealed copy, is one test.
        if (std::any_of(summary.ownTests.begin(), summary.ownTests.end(), [&](const RecordedTest &known) {
                return known.title == test.title && known.fingerprint == test.fingerprint;
            }))
            continue;
        summary.ownTests.push_back(test);
        summary.ownTests.back().order = static_cast<int>(builtInRecordedTests().size() + summary.ownTests.size() - 1);
    }
    WorkerThreads threads(WorkerThreads::usefulCount());
    std::vector<FolderRead> folders;
    summary.onlyClass = onlyClass;
    std::vector<InputFile> files = collectFiles(paths, onlyClass, threads, summary.problems, folders, summary.classFolders,
                                                summary.classNames);
    FilesRead filesRead;
    filesRead.reserve(files.size());
    MemoryBudget budget(ReadingMemory);
    // Each batch joins the summary while the next one is read.
    std::vector<FileRead> joining, reading;
    bool goingOn = true;
    const auto join = [&](std::size_t first) {
        std::vector<std::size_t> recordsPerFile;
        for (std::size_t i = 0; i < joining.size(); ++i) {
            if (first == 0)
                recordsPerFile.push_back(joining[i].records.size());
            summary.inputs.push_back(std::move(files[first + i].path));
            add(joining[i], summary, filesRead);
        }
        if (first == 0 && !joining.empty())
            makeRoomForRecords(summary.records, std::move(recordsPerFile), files.size() - joining.size());
        goingOn = joining.empty() || goOn(first + joining.size(), files.size());
    };
    for (std::size_t first = 0; first < files.size() && goingOn; first += ReadingBatch) {
        reading.clear();
        reading.resize(std::min(ReadingBatch, files.size() - first));
        threads.runInRanges(
            reading.size(), FilesPerTurn,
            [&](std::size_t from, std::size_t to) {
                for (std::size_t i = from; i < to; ++i)
                    reading[i] = readFile(files[first + i], folders, budget, isOwnFile);
            },
            [&] { join(first - joining.size()); });
        std::swap(joining, reading);
    }
    if (goingOn)
        join(files.size() - joining.size());
    nameOwnTests(summary);
    return summary;
}

std::string otherNamesNote(const StudentFile &file)
{
    std::size_t names = 1;
    std::string list = file.fileName;
    for (const StudentFile *other = file.otherName; other; other = other->otherName, ++names)
        list += (other->otherName ? ", " : " и ") + other->fileName;
    return "один файл под " + (names == 2 ? std::string("двумя") : std::to_string(names)) + " именами: " + list;
}

Marks::Marks(const std::vector<bool> &marks) : m_count(static_cast<std::uint16_t>(marks.size()))
{
    if (marks.size() > 32)
        m_more = std::make_unique<std::vector<bool>>(marks);
    for (std::size_t i = 0; i < marks.size() && i < 32; ++i)
        m_bits |= static_cast<std::uint32_t>(marks[i]) << i;
}

int Marks::rightCount() const
{
    return m_more ? static_cast<int>(std::count(m_more->begin(), m_more->end(), true)) : std::popcount(m_bits);
}

void appendMarks(std::string &out, const Marks &marks)
{
    for (int k = 1; k <= marks.questionCount(); ++k)
        out += marks.right(k) ? RightMark : WrongMark;
}
