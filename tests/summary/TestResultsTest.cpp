// The teacher's summary over a folder of collected results files, written
// by the real writer, with bad files among them.

#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "text/Cp1251.h"
#include "support/Files.h"
#include "analysis/ItemAnalysis.h"
#include "reports/Reports.h"
#include "record/ResultsFile.h"
#include "content/BuiltInTests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>
#ifndef _WIN32
#include "summary/RunTestResults.h"
#include "summary/SpreadsheetCells.h"
#include "summary/WorkbookCells.h"

#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// The last part of a path as the summary gives it, in UTF-8.
std::string baseName(const std::string &path)
{
    return path.substr(path.find_last_of("/\\") + 1);
}

class TestResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Four runs by three students, written as the programs write them.
        ASSERT_FALSE(appendToResultsFile("Иван Петров", checkedRecordLines(Test20, 1, questionsUpTo(18))));
        ASSERT_FALSE(appendToResultsFile("Иван Петров", checkedRecordLines(Test10, 2, {1, 2, 3, 9})));
        ASSERT_FALSE(appendToResultsFile("", checkedRecordLines(Test20, 1, {18})));
        ASSERT_FALSE(appendToResultsFile("Мария", checkedRecordLines(Test10, 2, questionsUpTo(10))));
    }
    // Files a teacher may find among the results: none of them stops the rest.
    void addBadFiles()
    {
        writeFile("notes.txt", utf8ToCp1251("Не забыть проверить 8 «Б»\r\n"));
        writeFile("utf8.txt", "Вариант 1\r\nНеправильных ответов: 0\r\n");
        writeFile("binary.txt", std::string("\x7f" "ELF\0\0\0", 7));
        const std::string whole = encodeRecord(checkedRecordLines(Test10, 1, {1}));
        writeFile("Обрезан.txt", whole + whole.substr(0, whole.size() - 30));
        std::string forged = encodeRecord(checkedRecordLines(Test10, 1, {1, 2}));
        forged.replace(forged.find(utf8ToCp1251("Оценка: 2")), 9, utf8ToCp1251("Оценка: 5"));
        writeFile("Подделка.txt", forged);
#ifndef _WIN32
        fs::create_symlink("nowhere", "gone.txt"); // a link left dangling
#endif
    }

    ScratchDirectory m_scratch;
    const fs::path m_dir = m_scratch.path();
};

TEST_F(TestResultsTest, RecordsComeBackAsWritten)
{
    const Summary summary = summarize({});
    EXPECT_TRUE(summary.allSound());
    EXPECT_EQ(summary.files.size(), 3u);
    ASSERT_EQ(summary.records.size(), 4u);
    const struct { const char *student; int number; const char *test; int variant; int right; const char *grade; } expected[] = {
        {"", 1, "test20", 1, 1, "2"},
        {"Иван Петров", 1, "test20", 1, 18, "5"},
        {"Иван Петров", 2, "test10", 2, 4, "3"},
        {"Мария", 1, "test10", 2, 10, "5"},
    };
    for (std::size_t i = 0; i < summary.records.size(); ++i) {
        const StudentRecord &r = summary.records[i];
        EXPECT_EQ(r.student(), expected[i].student) << i;
        EXPECT_EQ(r.number(), expected[i].number) << i;
        EXPECT_EQ(r.testName(), expected[i].test) << i;
        EXPECT_EQ(r.variant(), expected[i].variant) << i;
        EXPECT_EQ(r.rightCount(), expected[i].right) << i;
        EXPECT_EQ(r.grade(), expected[i].grade) << i;
        EXPECT_TRUE(r.faults().empty()) << i;
    }
    std::string marks;
    appendMarks(marks, summary.records[0].marks());
    EXPECT_EQ(marks, "-----------------+--");
}

TEST_F(TestResultsTest, QuestionsAreCountedPerTestAndVariantHardestFirst)
{
    const Summary summary = summarize({});
    const std::vector<VariantAnalysis> groups = makeReport(summary).variants;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].testName, "test20");
    EXPECT_EQ(groups[0].records, 2);
    EXPECT_EQ(groups[0].questions[17].right, 2); // question 18, right in both runs
    EXPECT_EQ(groups[0].questions[18].right, 0);
    const std::vector<QuestionFigures> order = hardestFirst(groups[1]); // test10 variant 2: {1,2,3,9} and all
    EXPECT_EQ(order.front().question, 4);
    EXPECT_EQ(order.front().right, 1);
    EXPECT_EQ(order.back().right, 2);
    EXPECT_EQ(order.front().heading, "Четвертый вопрос");
}

TEST_F(TestResultsTest, BadFilesAreNamedAndTheRestIsSummarised)
{
    addBadFiles();
    const Summary summary = summarize({m_dir});
    std::map<std::string, std::string> problemOf;
    for (const FileProblem &p : summary.problems)
        problemOf.emplace(baseName(p.fileName), p.text); // the first of each file
#ifdef _WIN32
    EXPECT_EQ(problemOf.size(), 4u);
#else
    EXPECT_EQ(problemOf.size(), 5u);
#endif
    EXPECT_EQ(problemOf["notes.txt"], "ни одной записи: это не файл результатов");
    EXPECT_TRUE(problemOf["utf8.txt"].starts_with("файл записан в UTF-8"));
    EXPECT_TRUE(problemOf["binary.txt"].starts_with("двоичные данные"));
    EXPECT_TRUE(problemOf["Обрезан.txt"].starts_with("запись оборвана"));
#ifndef _WIN32
    EXPECT_TRUE(problemOf["gone.txt"].starts_with("не удалось прочитать"));
#endif

    std::map<std::string, int> recordsOf;
    for (const StudentRecord &r : summary.records)
        ++recordsOf[std::string(r.student())];
    EXPECT_EQ(recordsOf["Иван Петров"], 2);
    EXPECT_EQ(recordsOf["Обрезан"], 1); // the whole record before the cut one
    EXPECT_EQ(recordsOf["Подделка"], 1);
    const auto forged = std::find_if(summary.records.begin(), summary.records.end(),
                                     [](const StudentRecord &r) { return r.student() == "Подделка"; });
    ASSERT_EQ(forged->faults().size(), 1u);
    EXPECT_EQ(forged->faults()[0], "оценка «5», а за 2 правильных полагается «2»");
    EXPECT_FALSE(summary.allSound());
}

// A class folder larger than the tool reads at once: every file keeps its
// place, and every record the texts of its own file.
TEST_F(TestResultsTest, ManyFilesKeepTheirOrderAndTheirOwnTexts)
{
    constexpr int Files = 1500;
    const std::string record = encodeRecord(checkedRecordLines(Test10, 1, {1, 2}));
    const std::string grade = utf8ToCp1251("Оценка: 2");
    for (int i = 0; i < Files; ++i) {
        std::string odd = record;
        odd.replace(odd.find(grade), grade.size(), utf8ToCp1251("Оценка: " + std::to_string(i + 10))); // no grade of it
        odd.replace(0, 9, utf8ToCp1251("Вариант " + std::to_string(i + 3)));       // no variant of it
        char name[16];
        std::snprintf(name, sizeof name, "%05d.txt", i);
        writeFile(name, odd + record);
    }
    const Summary summary = summarize({});
    ASSERT_EQ(summary.records.size(), 2u * Files + 4);
    int file = 0; // after the anonymous file of one record
    for (std::size_t r = 1; r < 2u * Files; r += 2, ++file) {
        const StudentRecord &odd = summary.records[r], &sound = summary.records[r + 1];
        ASSERT_EQ(odd.student(), (std::ostringstream() << std::setw(5) << std::setfill('0') << file).str());
        EXPECT_EQ(odd.variantName(), "Вариант " + std::to_string(file + 3));
        EXPECT_EQ(odd.grade(), std::to_string(file + 10));
        ASSERT_EQ(odd.faults().size(), 2u);
        EXPECT_EQ(odd.faults()[0], "вариант «Вариант " + std::to_string(file + 3) + "» не из теста test10");
        EXPECT_EQ(&sound.file(), &odd.file());
        EXPECT_EQ(sound.variantName(), "Вариант 1");
        EXPECT_TRUE(sound.faults().empty());
    }
    EXPECT_EQ(summary.records[2 * Files + 1].student(), "Иван Петров");
}

// A long file among the first read, as a merged one is, does not make the
// tool take room for as many records in every file still to come.
TEST_F(TestResultsTest, ALongFileReadFirstTakesNoRoomForTheOthers)
{
    constexpr std::size_t LongFile = 30'000, Files = 2'000;
    const std::string record = encodeRecord(checkedRecordLines(Test10, 1, {1, 2}));
    std::string merged;
    for (std::size_t i = 0; i < LongFile; ++i)
        merged += record;
    writeFile("00000.txt", merged);
    for (std::size_t i = 1; i <= Files; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%05zu.txt", i);
        writeFile(name, record);
    }
    const Summary summary = summarize({});
    ASSERT_EQ(summary.records.size(), LongFile + Files + 4);
    EXPECT_LE(summary.records.capacity(), summary.records.size() * 3 / 2);
}

// A file reached under a second name is its own name's: a link credits
// nothing to the link's name, and a second name of its own, a hard link,
// shows the file under both, counted once in the figures. A file of no
// name is a student of its own, however many there are.
TEST(StudentNames, ASecondNameCreditsNoRecordSilently)
{
    const std::string twoRuns =
        encodeRecord(checkedRecordLines(Test10, 1, {1, 2})) + encodeRecord(checkedRecordLines(Test10, 1, {1, 2, 3}));
    const std::string oneRun = encodeRecord(checkedRecordLines(Test10, 1, {4}));
    const struct
    {
        const char *name;
        std::function<void()> plant;
        std::vector<fs::path> paths;
        std::map<std::string, std::size_t> runsOf; // each student shown, with the runs shown under the name
        std::size_t records;                       // counted in the figures, each student's first attempts
        std::size_t firstAttempts;
        std::string flag{}; // beside each of its names in the gradebook of every output
    } cases[] = {
        {"two files of no name", [&] { writeFile(".txt", oneRun); writeFile("   .txt", oneRun); }, {"."},
         {{"(без имени, «.txt»)", 1}, {"(без имени, «   .txt»)", 1}}, 2, 2},
#ifndef _WIN32
        {"a link in a class folder",
         [&] {
             fs::create_directory("8А");
             writeFile("8А/Иванов Иван.txt", twoRuns);
             fs::create_symlink("Иванов Иван.txt", "8А/Аверин Антон.txt");
         },
         {"."}, {{"Иванов Иван", 2}}, 2, 1},
        {"a hard link in a class folder",
         [&] {
             fs::create_directory("8А");
             writeFile("8А/Иванов Иван.txt", twoRuns);
             fs::create_hard_link("8А/Иванов Иван.txt", "8А/Аверин Антон.txt");
         },
         {"."}, {{"Иванов Иван", 2}, {"Аверин Антон", 2}}, 2, 1,
         "один файл под двумя именами: 8А/Аверин Антон.txt и 8А/Иванов Иван.txt"},
        {"a link named before its file, as 8А/* names them",
         [&] {
             fs::create_directory("8А");
             writeFile("8А/Иванов Иван.txt", twoRuns);
             fs::create_symlink("Иванов Иван.txt", "8А/Аверин Антон.txt");
         },
         {"8А/Аверин Антон.txt", "8А/Иванов Иван.txt"}, {{"Иванов Иван", 2}}, 2, 1},
#endif
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory scratch;
        c.plant();
        const Summary summary = summarize(c.paths);
        const Report report = makeReport(summary);
        std::map<std::string, std::size_t> runsOf;
        for (const GradebookRow &row : report.gradebook.rows)
            runsOf[std::string(row.name())] = row.student->runs.size();
        EXPECT_EQ(runsOf, c.runsOf);
        EXPECT_EQ(report.variants[0].records, int(c.records));
        ReportOptions firstOnly;
        firstOnly.firstAttempts = true;
        EXPECT_EQ(makeReport(summary, firstOnly).variants[0].records, int(c.firstAttempts));

        const auto count = [](const std::string &text, const std::string &part) {
            std::size_t n = 0;
            for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
                ++n;
            return n;
        };
        const std::size_t flagged = c.flag.empty() ? 0 : c.runsOf.size();
        const std::string flag = c.flag.empty() ? "один файл под" : c.flag;
        std::ostringstream table, page;
        printGradebook(table, report);
        writeGradebookHtml(page, report);
        EXPECT_EQ(count(table.str(), flag), flagged) << table.str();
        EXPECT_EQ(count(page.str(), flag), flagged) << page.str();
#if defined(HAVE_XLSX) && !defined(_WIN32)
        ASSERT_TRUE(writeXlsx("book.xlsx", report));
        EXPECT_EQ(count(WorkbookFile("book.xlsx").sheet("Журнал"), flag), flagged);
#endif
    }
}

TEST_F(TestResultsTest, CsvIsUtf8WithBomAndKeepsFormulasOut)
{
    ASSERT_FALSE(appendToResultsFile("=HYPERLINK(1),2", checkedRecordLines(Test10, 1, {})));
    std::ostringstream csv;
    const Summary summary = summarize({});
    writeCsv(csv, summary, CsvFormat::International);
    const std::string text = csv.str();
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBFУченик,Файл,Запись,Тест,Вариант,Неправильных,Правильных,Оценка,"
                                 "Сходится,В1,"));
    EXPECT_NE(text.find("\r\nМария,Мария.txt,1,test10,Вариант 2,0,10,5,да,1,1,1,1,1,1,1,1,1,1,,,,,,,,,,\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n\"'=HYPERLINK(1),2\","), std::string::npos) << text;
}

TEST_F(TestResultsTest, HtmlIsOneSelfContainedPageWithAChartPerVariant)
{
    ASSERT_FALSE(appendToResultsFile("Ольга", checkedRecordLines(Test10, 1, {})));
    std::string planted = encodeRecord(checkedRecordLines(Test10, 1, {}));
    planted.replace(0, 9, "<script>alert(1)</script>"); // the variant line of a planted file
    writeFile("Вставка.txt", planted);
    std::ostringstream html;
    const Summary summary = summarize({});
    writeHtml(html, makeReport(summary));
    const std::string page = html.str();
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    // One script, the page's own few lines for sorting; a planted one is text.
    EXPECT_EQ(page.find("<script"), page.rfind("<script"));
    EXPECT_TRUE(page.substr(page.find("<script")).starts_with("<script>\ndocument.querySelectorAll(\"table.sortable\")"));
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    for (const char *external : {"src=", "href=", "url(", "@import"})
        EXPECT_EQ(page.find(external), std::string::npos) << external;
    const auto count = [&](const std::regex &pattern) {
        return std::distance(std::sregex_iterator(page.begin(), page.end(), pattern), std::sregex_iterator());
    };
    EXPECT_EQ(count(std::regex("<svg class=\"chart\"")), 3); // test20 v1, test10 v1, test10 v2
    EXPECT_EQ(count(std::regex("<rect class=\"bar\"")), 20 + 10 + 10);
    EXPECT_NE(page.find("<h2>test20, Вариант 1 — записей: 2</h2>"), std::string::npos);
    EXPECT_LT(page.find("<table class=\"questions"), page.find("<table class=\"records")) << "the figures first";
}

// The command itself, as a teacher runs it from a shell; under Wine the
// same is checked by comparing its CSV with this system's.
#ifndef _WIN32

TEST_F(TestResultsTest, TheCommandTellsAScriptWhatHappened)
{
    int status = -1;
    const std::string table = runTestResults("", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(table.find("Мария"), std::string::npos);
    EXPECT_NE(table.find("(без имени, «.txt»)"), std::string::npos);
    EXPECT_NE(table.find("самые трудные вопросы первыми"), std::string::npos);

    // The columns line up, counted in characters.
    std::istringstream lines(table);
    std::set<std::size_t> testColumn;
    std::string line;
    while (std::getline(lines, line) && line.find("Запись") == std::string::npos) // after the gradebook
        ;
    for (; lines && !line.starts_with("Записей"); std::getline(lines, line)) {
        const std::size_t at = line.find(line.starts_with("Ученик") ? "Тест" : "test");
        testColumn.insert(std::count_if(line.begin(), line.begin() + at, [](char c) { return (c & 0xC0) != 0x80; }));
    }
    EXPECT_EQ(testColumn.size(), 1u);

    // A file that is no results file at all, beside the class's, is named as
    // skipped and leaves the status as it was.
    writeFile("заметки.odt", std::string("PK\x03\x04", 4) + "не журнал");
    runTestResults("", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(readFile("errors.log").find("заметки.odt: пропущен: не файл результатов"), std::string::npos)
        << readFile("errors.log");

    addBadFiles();
    runTestResults(".", status);
    EXPECT_EQ(status, 1);
    const std::string errors = readFile("errors.log");
    EXPECT_NE(errors.find("test-results: notes.txt: ни одной записи"), std::string::npos) << errors;
    EXPECT_NE(errors.find("test-results: binary.txt: "), std::string::npos) << errors;
    for (const char *wrongCall : {"--frobnicate", "--csv", "-x ."}) {
        runTestResults(wrongCall, status);
        EXPECT_EQ(status, 2) << wrongCall;
    }
    runTestResults("--csv=out.csv .", status);
    EXPECT_TRUE(readFile("out.csv").starts_with("\xEF\xBB\xBFУченик;")) << "--csv=FILE";
    runTestResults("--csv-format=international --csv=out.csv .", status);
    EXPECT_TRUE(readFile("out.csv").starts_with("\xEF\xBB\xBFУченик,")) << "--csv-format=international";
    runTestResults("--csv-format=russian --csv=out.csv .", status);
    EXPECT_TRUE(readFile("out.csv").starts_with("\xEF\xBB\xBFУченик;")) << "--csv-format=russian";
    runTestResults("--csv-format=excel --csv=out.csv .", status);
    EXPECT_EQ(status, 2) << "--csv-format=excel";
    EXPECT_NE(readFile("errors.log").find("--csv-format бывает russian или international, не «excel»"),
              std::string::npos);
    EXPECT_NE(runTestResults("--help", status).find("Использование: test-results"), std::string::npos);
    EXPECT_EQ(status, 0);
}

// "-" names the standard output, as for every Unix tool, and so does
// /dev/stdout: the report goes there byte for byte, in place of the tables,
// and no file is made.
TEST_F(TestResultsTest, AReportGoesToTheStandardOutputWhenNamedSo)
{
    for (const char *option : {"--csv", "--html", "--items"}) {
        int status = -1;
        runTestResults(std::string(option) + " report Мария.txt", status);
        ASSERT_EQ(status, 0) << option << ": " << readFile("errors.log");
        const std::string report = readFile("report");
        fs::remove("report");
        for (const char *name : {"-", "/dev/stdout"}) {
            SCOPED_TRACE(std::string(option) + " " + name);
            EXPECT_EQ(runTestResults(std::string(option) + " " + name + " Мария.txt", status), report);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(readFile("errors.log"), "");
            EXPECT_FALSE(fs::exists("-"));
        }
    }
}

// The cells of a CSV line as a spreadsheet whose list separator is `separator`
// reads them: quoted cells whole, their doubled quotes single.
std::vector<std::string> spreadsheetCells(const std::string &line, char separator)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// The records CSV read back by a CSV reader set as the spreadsheet each
// format is for: the cells in their columns, the counts as numbers, a name
// made to act as a formula kept as text. And no part of a cell that follows
// a ",", a ";" or a tab starts like a formula either, for a spreadsheet that
// splits on that character whatever the quotes.
TEST_F(TestResultsTest, CsvReadsBackInEitherFormatWithFormulasKeptOut)
{
    const struct
    {
        const char *name, *read;
    } names[] = {
        {"=HYPERLINK(1),2", "'=HYPERLINK(1),2"}, {"Иван;=1+1", "Иван;'=1+1"}, {"Иван,+7", "Иван,'+7"},
        {"Петя;-1;@A1", "Петя;'-1;'@A1"},        {"a,;=b", "a,;'=b"},        {"Оля, 8;-й", "Оля, 8;'-й"},
    };
    for (const auto &n : names)
        ASSERT_FALSE(appendToResultsFile(n.name, checkedRecordLines(Test10, 1, {})));
    const Summary summary = summarize({});
    for (const SpreadsheetSetting &f : SpreadsheetSettings) {
        SCOPED_TRACE(f.separator);
        std::ostringstream csv;
        writeCsv(csv, summary, f.format);
        writeFile("out.csv", csv.str());
        const std::vector<SpreadsheetRow> rows = spreadsheetRows("out.csv", f.separator, f.decimalPoint);
        ASSERT_EQ(rows.size(), 1u + 4u + std::size(names));
        for (const SpreadsheetRow &row : rows)
            EXPECT_EQ(row.size(), 9u + MaxQuestionCount);
        EXPECT_EQ(SpreadsheetRow(rows[0].begin(), rows[0].begin() + 10),
                  (SpreadsheetRow{"t:Ученик", "t:Файл", "t:Запись", "t:Тест", "t:Вариант", "t:Неправильных",
                                  "t:Правильных", "t:Оценка", "t:Сходится", "t:В1"}));
        std::map<std::string, SpreadsheetRow> rowOf;
        for (const SpreadsheetRow &row : rows)
            rowOf[row[0]] = row;
        EXPECT_EQ(SpreadsheetRow(rowOf["t:Мария"].begin(), rowOf["t:Мария"].begin() + 11),
                  (SpreadsheetRow{"t:Мария", "t:Мария.txt", "n:1.0", "t:test10", "t:Вариант 2", "n:0.0", "n:10.0",
                                  "n:5.0", "t:да", "n:1.0", "n:1.0"}));
        EXPECT_EQ(rowOf["t:Мария"].back(), "t:") << "no 20th question in test10";
        for (const auto &n : names)
            EXPECT_EQ(rowOf.count("t:" + std::string(n.read)), 1u) << n.read;

        std::istringstream lines(csv.str());
        for (std::string line; std::getline(lines, line);)
            for (char separator : {',', ';', '\t'}) {
                std::istringstream parts(line);
                for (std::string part; std::getline(parts, part, separator);) {
                    part.erase(0, part.find_first_not_of('"'));
                    EXPECT_TRUE(part.empty() || std::string_view("=+-@").find(part.front()) == std::string_view::npos)
                        << "«" << part << "» in " << line;
                }
            }
    }
}

// Real class folders: long names whose files lost ".txt", stray bytes,
// things that are no files at all, names made to act, an output path that
// would overwrite what is read.
// A file's time is the one the system keeps; a time the file clock cannot
// hold, centuries away, reads as the earliest, not as some other date.
TEST_F(TestResultsTest, FilesKeepTheTimeTheyWereWritten)
{
    ASSERT_FALSE(appendToResultsFile("Мария", checkedRecordLines(Test10, 1, {1})));
    ASSERT_FALSE(appendToResultsFile("Пётр", checkedRecordLines(Test10, 1, {1})));
    const timespec in1800[2] = {{0, UTIME_OMIT}, {-5'364'662'400, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "Пётр.txt", in1800, 0), 0);
    std::map<std::string, fs::file_time_type> written;
    const Summary summary = summarize({});
    for (const auto &file : summary.files)
        written[std::string(file->student())] = file->written;
    EXPECT_EQ(written["Мария"], fs::last_write_time("Мария.txt"));
    struct stat kept{};
    ASSERT_EQ(::stat("Пётр.txt", &kept), 0);
    if (kept.st_mtim.tv_sec > -2'700'000'000) // the file system keeps no such time: it moved it into the clock's
        EXPECT_EQ(written["Пётр"], fs::last_write_time("Пётр.txt"));
    else
        EXPECT_EQ(written["Пётр"], fs::file_time_type::min());
}

TEST_F(TestResultsTest, RealFoldersAreReadWholeAndSafely)
{
    const std::string name77(77, 'a'), name80(80, 'b');
    ASSERT_FALSE(appendToResultsFile(name77, checkedRecordLines(Test10, 1, {1})));           // "….tx"
    ASSERT_FALSE(appendToResultsFile(name77 + "cd", checkedRecordLines(Test10, 1, {1, 2}))); // "….", 80 characters
    ASSERT_FALSE(appendToResultsFile(name80, checkedRecordLines(Test20, 2, {3})));           // no extension at all
    const std::string whole = encodeRecord(checkedRecordLines(Test10, 2, {4}));
    writeFile("Стёртый конец.txt", whole + whole + "\x1A");
    writeFile("notes.csv", "учительская таблица\r\n");
    ASSERT_EQ(::mkfifo("pipe.txt", 0644), 0);
    fs::create_symlink("/dev/zero", "zero.txt");
    ASSERT_FALSE(appendToResultsFile("\x1B]0;взлом\x07\x1B[2JИван", checkedRecordLines(Test10, 1, {})));
    ASSERT_FALSE(appendToResultsFile("Иван;=1+1", checkedRecordLines(Test10, 1, {})));
    std::string forged = encodeRecord(checkedRecordLines(Test10, 1, {}));
    forged.replace(0, 9, "=cmd|' /C calc'!A0");
    forged.replace(forged.find("10\r\n"), 2, "2147483647"); // the wrong count near the integer limit
    writeFile("Подделка.txt", forged);

    writeFile("roster.txt", "\x1B]0;класс\x07Ольга\r\n"); // a class list's name made to act too

    int status = -1;
    const std::string table = runTestResults(". --csv=out.csv --roster roster.txt", status);
    EXPECT_EQ(status, 1);
    const std::string errors = readFile("errors.log");
    std::map<std::string, int> recordsOf;
    for (const StudentRecord &r : summarize({}).records)
        ++recordsOf[baseName(r.file().fileName)];
    EXPECT_EQ(recordsOf[name77 + ".tx"], 1);
    EXPECT_EQ(recordsOf[name77 + "cd."], 1);
    EXPECT_EQ(recordsOf[name80], 1);
    EXPECT_EQ(recordsOf["Стёртый конец.txt"], 2) << "the whole records before the stray byte";
    EXPECT_NE(errors.find("Стёртый конец.txt:" + std::to_string(2 * 17 + 1) + ": "), std::string::npos) << errors;
    EXPECT_NE(errors.find("pipe.txt: не удалось прочитать: не обычный файл"), std::string::npos) << errors;
    EXPECT_NE(errors.find("zero.txt: пропущен: ссылка ведёт за пределы читаемых папок"), std::string::npos) << errors;
    EXPECT_NE(errors.find("notes.csv: пропущен: не файл результатов"), std::string::npos) << errors;

    // Nothing reaches the terminal raw, and the name still shows.
    for (const std::string &output : {table, errors})
        EXPECT_EQ(output.find_first_of("\x1B\x07\x1A"), std::string::npos);
    EXPECT_NE(table.find("\\x1B]0;взлом\\x07\\x1B[2JИван"), std::string::npos) << table;
    EXPECT_NE(table.find("нет записей: \\x1B]0;класс\\x07Ольга"), std::string::npos) << table;

    // No cell a spreadsheet splits off starts like a formula, with either separator.
    std::istringstream csv(readFile("out.csv"));
    int rows = 0;
    for (std::string line; std::getline(csv, line); ++rows)
        for (char separator : {',', ';', '\t'})
            for (const std::string &cell : spreadsheetCells(line.substr(0, line.size() - 1), separator))
                EXPECT_TRUE(cell.empty() || std::string_view("=+-@").find(cell.front()) == std::string_view::npos)
                    << "«" << cell << "» in " << line;
    EXPECT_GT(rows, 8);
    EXPECT_NE(readFile("out.csv").find("\"Иван;'=1+1\""), std::string::npos);

    // The report never overwrites what it reads.
    const std::string before = readFile("Подделка.txt");
    runTestResults("--csv Подделка.txt .", status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(readFile("Подделка.txt"), before);
    fs::copy_file("Подделка.txt", "elsewhere.csv");
    runTestResults("--html elsewhere.csv Мария.txt", status);
    EXPECT_EQ(status, 2) << "a file that holds records";
    EXPECT_NE(readFile("errors.log").find("не перезаписываю elsewhere.csv"), std::string::npos);
}

#endif

} // namespace

// A home folder opened as one: the hidden files and folders, this tool's
// settings and a report it is still writing among them, are no student's
// and no problem; another file is named as skipped, and ".txt" is the file
// of a student who gave no name.
TEST(InputFiles, HiddenFilesAndTheToolsOwnAreLeftUnread)
{
    const ScratchDirectory scratch;
    const std::string record = encodeRecord(checkedRecordLines(Test10, 1, {1, 2}));
    std::filesystem::create_directories(".config/school-test");
    std::filesystem::create_directories(utf8Path("8А/.git")); // names are UTF-8 on every system
    for (const char *name : {"8А/Иванов.txt", ".config/school-test/Петров.txt", "8А/.git/Сидоров.txt",
                             ".Скрытый.txt", "8А/.отчёт.csv.new-pc-12-3", ".txt"})
        writeFile(name, record);
    writeFile(".bashrc", "не записи\n");
    writeFile("заметки.odt", "не записи\n");
    const Summary summary = summarize({"."});
    ASSERT_EQ(summary.files.size(), 2u);
    EXPECT_EQ(summary.files[0]->student(), "");
    EXPECT_EQ(summary.files[1]->student(), "Иванов");
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].fileName, "заметки.odt");
    EXPECT_EQ(summary.classFolders, std::vector<std::string>{"8А"});
}

// Students and classes come as the teacher finds them in a class list: in
// Russian order, "ё" with "е", case left aside, numbers by their value;
// not in the order of the names' bytes.
TEST(InputFiles, StudentsAndClassesComeInRussianOrder)
{
    const ScratchDirectory scratch;
    const std::string record = encodeRecord(checkedRecordLines(Test10, 1, {1, 2}));
    for (const char *name : {"9А/Ёлкина Вера.txt", "9А/борисов Олег.txt", "9А/Алексеева Дарья.txt", "9А/Дмитриев 10.txt",
                             "9А/Дмитриев 2.txt", "10А/Иванов Иван.txt"}) {
        std::filesystem::create_directories(utf8Path(name).parent_path());
        writeFile(name, record);
    }
    const Summary summary = summarize({"."});
    std::vector<std::string> order;
    for (const auto &file : summary.files)
        order.push_back(std::string(file->className) + " " + std::string(file->student()));
    EXPECT_EQ(order, (std::vector<std::string>{"9А Алексеева Дарья", "9А борисов Олег", "9А Дмитриев 2",
                                               "9А Дмитриев 10", "9А Ёлкина Вера", "10А Иванов Иван"}));
}
