// A teacher's own tests in the teacher's tools: a record is of the test its
// title and fingerprint name, two versions of one title are two tests, and
// a test whose file is not given is still counted, with a note naming it.

#include "record/ResultsFile.h"
#include "reports/Reports.h"
#include "reports/Wording.h"
#include "support/Files.h"
#include "support/ScratchDirectory.h"
#include "support/Test10Records.h"

#include "gift/Fingerprint.h"
#include "gift/TestFile.h"
#include "owntests/OwnTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include "summary/SpreadsheetCells.h"
#include "summary/WorkbookCells.h"
#ifndef _WIN32
#include "summary/RunTestResults.h"
#endif

namespace fs = std::filesystem;

namespace {

ResultRecord ownRecord(const std::string &title, const std::string &fingerprint, const std::string &marks,
                       const std::string &grade)
{
    ResultRecord record{"Осень", 0, 0, grade, {}, title, fingerprint};
    for (char mark : marks) {
        record.marks.push_back(mark == '1');
        ++(mark == '1' ? record.rightCount : record.wrongCount);
    }
    return record;
}

std::string written(const std::vector<ResultRecord> &records)
{
    std::string bytes;
    for (const ResultRecord &r : records)
        bytes += encodeRecord(recordLinesOf(r));
    return bytes;
}

// The text with every run of blanks one blank: the columns' widths aside.
std::string squeezed(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

const std::string First = "00000000000000aa", Second = "00000000000000bb";

TEST(OwnTests, VersionsAreToldApartAndAMissingFileIsNamed)
{
    const ScratchDirectory scratch;
    ResultRecord edited = ownRecord("Дроби", First, "11011", "4");
    edited.rightCount = 5;
    writeFile("Иванов.txt", written({ownRecord("Дроби", First, "11011", "4"), ownRecord("Дроби", Second, "110111", "5"),
                                     recordOf("1100000000")}));
    writeFile("Петров.txt", written({ownRecord("Дроби", First, "10011", "3"), edited,
                                     ownRecord("Дроби", First, "1101", "3")}));
    writeFile("Сидоров.txt", written({ownRecord("Весь курс", "0123456789abcdef", std::string(150, '1') + "00", "5")}));
    const Summary summary = summarize({"."});
    ASSERT_TRUE(summary.problems.empty()) << summary.problems.front().text;
    ASSERT_EQ(summary.records.size(), 7u);
    const auto &r = summary.records;
    EXPECT_EQ(r[0].test(), r[3].test()); // one version, two students
    EXPECT_NE(r[0].test(), r[1].test()); // two versions of one title
    EXPECT_EQ(r[0].testName(), "Дроби (" + First + ")");
    EXPECT_EQ(r[1].testName(), "Дроби (" + Second + ")");
    EXPECT_EQ(r[2].testName(), "test10");
    EXPECT_EQ(r[6].testName(), "Весь курс");
    EXPECT_EQ(r[6].marks().rightCount(), 150);
    EXPECT_TRUE(r[6].marks().right(150));
    EXPECT_FALSE(r[6].marks().right(151));
    const struct { std::size_t record; std::vector<std::string> faults; } faults[] = {
        {0, {}},
        {4, {"неправильных 1 и правильных 5 вместе не 5", "правильных 5, а плюсов 4"}},
        {5, {"4 вопросов, а в тесте «Дроби» 5"}},
    };
    for (const auto &f : faults)
        EXPECT_EQ(r[f.record].faults(), f.faults) << f.record;

    const Report report = makeReport(summary);
    // Its marks past the 32nd question count in its figures too.
    const auto course = std::find_if(report.variants.begin(), report.variants.end(),
                                     [](const VariantAnalysis &a) { return a.testName == "Весь курс"; });
    ASSERT_NE(course, report.variants.end());
    ASSERT_EQ(course->questions.size(), 152u);
    EXPECT_EQ(course->questions[149].right, 1);
    EXPECT_EQ(course->questions[150].right, 0);
    EXPECT_EQ(course->questions[149].heading, "Вопрос 150");
    std::ostringstream book;
    printGradebook(book, report, true);
    const std::string shown = squeezed(book.str());
    for (const std::string_view line : {
             "Иванов test10 1 «2» 2 «2» 2 «2» 2\n Дроби (00000000000000aa) 1 «4» 4 «4» 4 «4» 4\n"
             " Дроби (00000000000000bb) 1 «5» 5 «5» 5 «5» 5\n",
             "Петров Дроби (00000000000000aa) 1 «3» 3 «3» 3 «3» 3\n",
             "Сидоров Весь курс 1 «5» 150 «5» 150 «5» 150\n",
             "файл теста «Дроби» (отпечаток 00000000000000bb) не указан: его записи посчитаны по их собственным "
             "числам, без текстов вопросов и ключа\n",
             "файл теста «Весь курс» (отпечаток 0123456789abcdef) не указан",
         })
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
}

#ifndef _WIN32
// With the test's file named, its records are checked against it: the
// variant, the grade for the count and the number of questions; another
// version of its title is still counted, with the note.
TEST(OwnTests, AGivenTestFileChecksItsRecords)
{
    const ScratchDirectory scratch;
    writeFile("drobi.gift", "// school-test: название = Дроби\n"
                            "// school-test: оценка 5 = 3\n// school-test: оценка 4 = 2\n"
                            "// school-test: оценка 3 = 1\n// school-test: оценка 2 = 0\n\n"
                            "$CATEGORY: Осень\n\n"
                            "Сколько будет 1/2 + 1/2? {=1 ~2 ~1/4}\n\n"
                            "Какая дробь больше? {=3/4 ~1/2 ~1/3}\n\n"
                            "Сократите 2/4. {=1/2 ~2/8 ~4/2}\n");
    const TestReading reading = readTestFile("drobi.gift");
    ASSERT_TRUE(reading.ok());
    const std::string fingerprint = testFingerprint(reading.test);
    ResultRecord spring = ownRecord("Дроби", fingerprint, "110", "4");
    spring.variantName = "Весна";
    fs::create_directory("8А");
    writeFile("8А/Иванов.txt", written({ownRecord("Дроби", fingerprint, "110", "4"), ownRecord("Дроби", Second, "1101", "4")}));
    writeFile("8А/Петров.txt", written({ownRecord("Дроби", fingerprint, "100", "4")}));
    writeFile("8А/Сидоров.txt", written({spring, ownRecord("Дроби", fingerprint, "1100", "4")}));
    int status = 0;
    const std::string shown = squeezed(runTestResults("--wide --test drobi.gift 8А", status));
    EXPECT_EQ(status, 1); // records that disagree
    for (const std::string &line : std::vector<std::string>{
             "Иванов Дроби (" + fingerprint + ") 1 «4» 2 «4» 2 «4» 2\n Дроби (00000000000000bb) 1",
             std::string("не учтена, не сходится: 8А/Петров.txt, запись 1"),
             std::string("файл теста «Дроби» (отпечаток 00000000000000bb) не указан"),
             std::string("оценка «4», а за 1 правильных полагается «3»"),
             std::string("вариант «Весна» не из теста Дроби"),
             std::string("4 вопросов, а в тесте «Дроби» 3"),
         })
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    EXPECT_EQ(shown.find("файл теста «Дроби» (отпечаток " + fingerprint), std::string::npos) << shown;

    // The file and its sealed copy given together are one test, not two
    // versions of one title.
    writeFile("drobi.schtest", sealTestBytes(readFile("drobi.gift"), "drobi").bytes);
    std::vector<RecordedTest> given;
    ASSERT_EQ(readOwnTests({"drobi.gift", "drobi.schtest"}, given), "");
    fs::create_directory(utf8Path("9А"));
    writeFile("9А/Орлова.txt", written({ownRecord("Дроби", fingerprint, "111", "5")}));
    const Summary once = summarize({"9А"}, {}, given);
    ASSERT_EQ(once.ownTests.size(), 1u);
    EXPECT_EQ(once.ownTests[0].name, "Дроби");

    writeFile("broken.gift", "Сколько будет 1/2 + 1/2? {~1 ~2}\n");
    const std::string refused = runTestResults("--test broken.gift 8А", status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(refused, "");
    EXPECT_NE(readFile("errors.log").find("test-results: broken.gift: строка 1"), std::string::npos) << readFile("errors.log");
}
#endif

// «Дроби» in two variants of six questions, by right counts 5, 4, 3 and below.
const std::string DrobiGift = "// school-test: название = Дроби\n"
                              "// school-test: оценка 5 = 5\n// school-test: оценка 4 = 4\n"
                              "// school-test: оценка 3 = 3\n// school-test: оценка 2 = 0\n\n"
                              "$CATEGORY: Осень\n\n"
                              "Сколько будет одна вторая плюс одна вторая, если сложить их по правилам? {=1 ~2 ~1/4}\n\n"
                              "Какая дробь больше? {=3/4 ~1/2 ~1/3}\n\n"
                              "Сократите 2/4. {=1/2 ~2/8 ~4/2}\n\n"
                              "Треть от девяти — это {=3 ~6 ~1/3} штуки.\n\n"
                              "Сколько половин в целом? {=2 ~1 ~4}\n\n"
                              "Четверть от восьми? {=2 ~4 ~32}\n\n"
                              "$CATEGORY: Весна\n\n"
                              "Одна пятая плюс две пятых? {=3/5 ~3/10 ~2/5}\n\n"
                              "Какая дробь меньше? {=1/8 ~1/2 ~1/4}\n\n"
                              "Сократите 3/9. {=1/3 ~3/9 ~9/3}\n\n"
                              "Половина от десяти? {=5 ~2 ~20}\n\n"
                              "Сколько третей в целом? {=3 ~1 ~6}\n\n"
                              "Треть от шести? {=2 ~3 ~18}\n";

// The runs of «Осень» are those of tests/summary/own-test-fixture.R.
const char *const AutumnRuns[] = {"111111", "111110", "111100", "110110", "101101", "100011",
                                  "011010", "110000", "100100", "010001", "000011", "100000"};
const char *const SpringRuns[] = {"111000", "110100", "000111"};

std::string gradeFor(const std::string &marks)
{
    const auto right = std::count(marks.begin(), marks.end(), '1');
    return right >= 5 ? "5" : right == 4 ? "4" : right == 3 ? "3" : "2";
}

// The fixture's records, a student each, of the test in `gift` as read.
void writeDrobiRecords(const std::string &fingerprint)
{
    int student = 0;
    for (const auto &[variant, runs] : {std::pair{"Осень", std::vector<std::string>(std::begin(AutumnRuns), std::end(AutumnRuns))},
                                        std::pair{"Весна", std::vector<std::string>(std::begin(SpringRuns), std::end(SpringRuns))}})
        for (const std::string &marks : runs) {
            ResultRecord record = ownRecord("Дроби", fingerprint, marks, gradeFor(marks));
            record.variantName = variant;
            writeFile("results/Ученик " + std::to_string(++student) + ".txt", written({record}));
        }
}

struct DrobiFolder
{
    ScratchDirectory scratch;
    std::vector<RecordedTest> tests;

    DrobiFolder()
    {
        writeFile("drobi.gift", DrobiGift);
        fs::create_directory("results");
        EXPECT_EQ(readOwnTests({"drobi.gift"}, tests), "");
        const TestReading reading = readTestFile("drobi.gift");
        writeDrobiRecords(testFingerprint(reading.test));
    }
};

const VariantAnalysis &variantNamed(const Report &report, const std::string &name)
{
    const auto found = std::find_if(report.variants.begin(), report.variants.end(),
                                    [&](const VariantAnalysis &a) { return a.variantName == name; });
    EXPECT_NE(found, report.variants.end()) << name;
    return *found;
}

// What an output of the tools shows, with the test's file given or not.
struct OutputCase
{
    const char *output;
    std::function<std::string(const Report &)> text;
    bool fileGiven;
    std::vector<std::string> shown;
};

// An own test's figures as for a built-in one: tests/summary/own-test-fixture.R
// printed, with psych::alpha's r.drop for the item-rest correlation:
//   Дроби, Осень: records 12, mean 3.17, SD 1.47, KR-20 0.34, SEM 1.19, group 3
//     share right  0.75 0.58 0.42 0.50 0.50 0.42
//     item-rest    0.04 0.12 0.50 0.45 0.13 -0.21
//     27 % index   0.33 0.56 0.89 0.83 0.61 0.11
TEST(OwnTests, AnOwnTestsFiguresAreRsFigures)
{
    const DrobiFolder folder;
    const Summary summary = summarize({"results"}, {}, folder.tests);
    ASSERT_TRUE(summary.allSound());
    const Report report = makeReport(summary);
    ASSERT_EQ(report.variants.size(), 2u);
    const VariantAnalysis &a = variantNamed(report, "Осень");
    EXPECT_EQ(a.records, 12);
    EXPECT_NEAR(a.mean, 3.17, 0.005);
    EXPECT_NEAR(*a.sd, 1.47, 0.005);
    EXPECT_NEAR(*a.kr20, 0.34, 0.005);
    EXPECT_NEAR(*a.sem, 1.19, 0.005);
    const double share[] = {0.75, 0.58, 0.42, 0.50, 0.50, 0.42};
    const double itemRest[] = {0.04, 0.12, 0.50, 0.45, 0.13, -0.21};
    const double upperLower[] = {0.33, 0.56, 0.89, 0.83, 0.61, 0.11};
    ASSERT_EQ(a.questions.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(a.questions[k].facility, share[k], 0.005) << k + 1;
        EXPECT_NEAR(*a.questions[k].discrimination, itemRest[k], 0.005) << k + 1;
        EXPECT_NEAR(*a.questions[k].upperLower, upperLower[k], 0.005) << k + 1;
    }
    const VariantAnalysis &spring = variantNamed(report, "Весна");
    EXPECT_EQ(spring.records, 3);
    EXPECT_FALSE(spring.kr20); // too few records
}

// The console, the page and the workbook name an own test's questions by
// their texts where its file is given: the console by the first words of
// each, the page and the workbook by the whole text and the right answer.
// Without the file, they name them by number.
TEST(OwnTests, TheToolsNameAnOwnTestsQuestionsByTheirTexts)
{
    const DrobiFolder folder;
    const auto console = [](const Report &report) {
        std::ostringstream out;
        printQuestionResults(out, report, true);
        return out.str();
    };
    const auto page = [](const Report &report) {
        std::ostringstream out;
        writeHtml(out, report);
        return out.str();
    };
#ifndef _WIN32
    const auto workbook = [](const Report &report) {
        EXPECT_TRUE(writeXlsx("drobi.xlsx", report));
        return WorkbookFile("drobi.xlsx").sheet("Вопросы");
    };
#endif
    const OutputCase cases[] = {
        {"console", console, true, {"Сколько будет одна вторая плюс…", "Треть от девяти — это _____ шту…", "Сократите 3/9."}},
        {"page", page, true,
         {"<td class=\"text\">Сколько будет одна вторая плюс одна вторая, если сложить их по правилам?</td><td class=\"text\">1</td>",
          "<td class=\"text\">Четверть от восьми?</td><td class=\"text\">2</td>", "Какая дробь меньше?"}},
#ifndef _WIN32 // read back through unzip, which Wine has not (tests/windows reads the .exe's)
        {"workbook", workbook, true,
         {"Сколько будет одна вторая плюс одна вторая, если сложить их по правилам?", "Текст вопроса", "Верный ответ",
          "Треть от шести?"}},
#endif
        {"console", console, false, {"Вопрос 1\n", "Вопрос 6\n"}},
        {"page", page, false, {"<td class=\"text\">Вопрос 6</td><td class=\"text\"></td>"}},
    };
    for (const auto &c : cases) {
        const Summary summary = summarize({"results"}, {}, c.fileGiven ? folder.tests : std::vector<RecordedTest>{});
        const std::string shown = c.text(makeReport(summary));
        for (const std::string &text : c.shown)
            EXPECT_NE(shown.find(text), std::string::npos) << c.output << ": " << text << "\n" << shown;
        if (!c.fileGiven) {
            EXPECT_EQ(shown.find("Сократите"), std::string::npos) << c.output;
        }
    }
}

#ifndef _WIN32 // read back through Python and unzip, which Wine has not
// The question columns of the records CSV and of the workbook's «Записи»:
// their headers from «В1» on, and each student's marks in them ('.' for an
// empty cell), as a spreadsheet reads them back.
struct QuestionCells
{
    std::vector<std::string> headers;
    std::map<std::string, std::string> marks; // by the student's name
};

QuestionCells csvQuestionCells(const Summary &summary, const SpreadsheetSetting &f)
{
    std::ostringstream csv;
    writeCsv(csv, summary, f.format);
    writeFile("out.csv", csv.str());
    const std::vector<SpreadsheetRow> rows = spreadsheetRows("out.csv", f.separator, f.decimalPoint);
    QuestionCells cells;
    if (rows.empty())
        return cells;
    const auto first = std::find(rows[0].begin(), rows[0].end(), "t:В1");
    const auto column = std::size_t(first - rows[0].begin());
    for (auto it = first; it != rows[0].end(); ++it)
        cells.headers.push_back(it->substr(2));
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = column; c < rows[r].size(); ++c)
            cells.marks[rows[r][0].substr(2)] += rows[r][c] == "n:1.0" ? '1' : rows[r][c] == "n:0.0" ? '0' : '.';
    return cells;
}

QuestionCells workbookQuestionCells(const Summary &summary)
{
    EXPECT_TRUE(writeXlsx("out.xlsx", makeReport(summary)));
    const auto sheet = WorkbookFile("out.xlsx").cells("Записи");
    const auto valueAt = [&](int column, int row) {
        const auto cell = sheet.find(cellReference(column, row));
        return cell == sheet.end() ? std::string() : cell->second.value;
    };
    int first = 0;
    while (first < 100 && valueAt(first, 1) != "В1")
        ++first;
    QuestionCells cells;
    int end = first;
    for (; !valueAt(end, 1).empty(); ++end)
        cells.headers.push_back(valueAt(end, 1));
    for (int row = 2; !valueAt(0, row).empty(); ++row)
        for (int column = first; column < end - 1; ++column) // the last column is when the file was written
            cells.marks[valueAt(0, row)] += valueAt(column, row).empty() ? '.' : valueAt(column, row)[0];
    return cells;
}

std::vector<std::string> questionHeaders(int count)
{
    std::vector<std::string> headers;
    for (int k = 1; k <= count; ++k)
        headers.push_back("В" + std::to_string(k));
    return headers;
}

// An own test's records, of 1 to 200 questions, keep every mark in the CSV
// and in the workbook: as many question columns as the longest test written,
// however many the built-in tests have.
TEST(OwnTests, TheRecordsOutputsKeepEveryQuestionsMark)
{
    const std::string Long = std::string(20, '1') + "01011", Short = "10110";
    const struct
    {
        std::vector<std::pair<std::string, std::string>> students; // name, marks
        int questions;
        std::map<std::string, std::string> shown;
    } cases[] = {
        {{{"Иванов", Long}, {"Петров", Short}}, 25, {{"Иванов", Long}, {"Петров", Short + std::string(20, '.')}}},
        {{{"Петров", Short}}, 5, {{"Петров", Short}}},
    };
    for (const auto &c : cases) {
        const ScratchDirectory scratch;
        fs::create_directory("results");
        for (const auto &[name, marks] : c.students)
            writeFile("results/" + name + ".txt", written({ownRecord("Весь курс", First, marks, "5")}));
        const Summary summary = summarize({"results"});
        ASSERT_EQ(summary.records.size(), c.students.size());
        for (const SpreadsheetSetting &f : SpreadsheetSettings) {
            const QuestionCells cells = csvQuestionCells(summary, f);
            EXPECT_EQ(cells.headers, questionHeaders(c.questions)) << "CSV " << f.separator;
            EXPECT_EQ(cells.marks, c.shown) << "CSV " << f.separator;
        }
        const QuestionCells cells = workbookQuestionCells(summary);
        std::vector<std::string> headers = questionHeaders(c.questions);
        headers.emplace_back("Файл записан");
        EXPECT_EQ(cells.headers, headers) << "workbook";
        EXPECT_EQ(cells.marks, c.shown) << "workbook";
    }
}
#endif

// An own test graded «зачёт»/«незачёт», five runs in two classes: 8А «111»,
// «110» and «100», 8Б «011» and «000», so three «зачёт» (8А two of three,
// 8Б one of two) and two «незачёт», one in each class.
const std::string PassGift = "// school-test: название = Зачёт\n"
                             "// school-test: оценка зачёт = 2\n// school-test: оценка незачёт = 0\n\n"
                             "Сколько будет 1/2 + 1/2? {=1 ~2 ~1/4}\n\n"
                             "Какая дробь больше? {=3/4 ~1/2 ~1/3}\n\n"
                             "Сократите 2/4. {=1/2 ~2/8 ~4/2}\n";

// Its spread of marks, its mean grade and its lowest mark's list in every
// output that shows them, with its file given and without: without it the
// records' own marks follow «5» to «2», and only a «2» fails.
TEST(OwnTests, AnOwnTestsOwnMarksAreCounted)
{
    const ScratchDirectory scratch;
    writeFile("pass.gift", PassGift);
    std::vector<RecordedTest> tests;
    ASSERT_EQ(readOwnTests({"pass.gift"}, tests), "");
    const std::string fingerprint = testFingerprint(readTestFile("pass.gift").test);
    const std::pair<const char *, const char *> runs[] = {
        {"8А/Алексеев", "111"}, {"8А/Борисов", "110"}, {"8А/Васильев", "100"}, {"8Б/Григорьев", "011"}, {"8Б/Дмитриев", "000"}};
    for (const char *folder : {"8А", "8Б"})
        fs::create_directory(utf8Path(folder)); // UTF-8 on every system
    for (const auto &[student, marks] : runs) {
        const std::string right(marks);
        const bool passed = std::count(right.begin(), right.end(), '1') >= 2;
        ResultRecord record = ownRecord("Зачёт", fingerprint, marks, passed ? "зачёт" : "незачёт");
        record.variantName = "Вариант 1"; // the one variant of a file without categories
        writeFile(std::string(student) + ".txt", written({record}));
    }
    const auto figures = [](const Report &report) { return figuresLine(report.variants.at(0)); };
    const auto console = [](const Report &report) {
        std::ostringstream out;
        printDirectAnswers(out, report, true);
        return squeezed(out.str());
    };
    const auto page = [](const Report &report) {
        std::ostringstream out;
        writeGradebookHtml(out, report);
        return out.str();
    };
#ifndef _WIN32
    const auto workbook = [](const Report &report) {
        EXPECT_TRUE(writeXlsx("pass.xlsx", report));
        return WorkbookFile("pass.xlsx").sheet("Сводка");
    };
#endif
    const OutputCase cases[] = {
        {"figures", figures, true, {"оценки «зачёт» 3, «незачёт» 2"}},
        {"console", console, true,
         {"Получили низшую оценку теста (", "Зачёт, класс 8А, «незачёт»: 1\n Васильев — 1 верных из 3",
          "Зачёт, класс 8Б, «незачёт»: 1\n Дмитриев — 0 верных из 3", "«зачёт» «незачёт» Средняя оценка",
          "8А 3 2,00 67 % 33 % —", "8Б 2 1,00 50 % 50 % —", "Все классы 5 1,60 60 % 40 % —"}},
        {"page", page, true,
         {"<th>«зачёт»</th><th>«незачёт»</th><th>Средняя оценка</th>", "<h3>Зачёт, класс 8Б, «незачёт»: 1</h3>",
          "<td class=\"number\">60 %</td><td class=\"number\">40 %</td><td class=\"number\">—</td>"}},
#ifndef _WIN32 // read back through unzip, which Wine has not (tests/windows reads the .exe's)
        {"workbook", workbook, true, {"«зачёт»", "«незачёт»", "KR-20"}},
#endif
        {"figures", figures, false, {"оценки «5» 0, «4» 0, «3» 0, «2» 0, «зачёт» 3, «незачёт» 2"}},
        {"console", console, false,
         {"Получили «2» (", "«2» не получил никто.", "«2» «зачёт» «незачёт» Средняя оценка",
          "Все классы 5 1,60 0 % 0 % 0 % 0 % 60 % 40 % —"}},
    };
    for (const auto &c : cases) {
        const Summary summary = summarize({"."}, {}, c.fileGiven ? tests : std::vector<RecordedTest>{});
        const std::string shown = c.text(makeReport(summary));
        for (const std::string &text : c.shown)
            EXPECT_NE(shown.find(text), std::string::npos) << c.output << ": " << text << "\n" << shown;
    }
}

} // namespace
