// The item analysis against figures worked out independently: a class of
// twelve runs of test10, variant 1, whose KR-20, SEM, item-rest correlations
// and 27 % indices were computed with R (psych::alpha for the correlations,
// the KR-20 formula over all ten questions), written here to two decimals.

#include "content/BuiltInTests.h"
#include "support/Files.h"
#include "support/RunDriver.h"
#include "analysis/ItemAnalysis.h"
#include "reports/Reports.h"
#include "reports/Wording.h"
#include "record/ResultsFile.h"
#include "support/ScratchDirectory.h"
#include "summary/SpreadsheetCells.h"
#include "summary/WorkbookCells.h"
#include "support/Test10Records.h"
#include "analysis/Students.h"
#include "text/Cp1251.h"
#include "text/RussianOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// The figures of every sound record read, each test and variant.
std::vector<VariantAnalysis> analyse(const Summary &summary)
{
    ItemCounts counts;
    for (const StudentRecord &r : summary.records)
        counts.add(r);
    return counts.analyses();
}

// One run a row, question 1 to 10: everyone got question 1 right, and
// question 10 goes the wrong way round.
const char *const ClassMarks[] = {
    "1111111111", "1111111110", "1111111100", "1111110100", "1110111010", "1101101100",
    "1110010001", "1011001001", "1100100001", "1010000001", "1000000001", "1000000000",
};

class ItemAnalysisTest : public ::testing::Test
{
protected:
    // Each run in a student's file of its own, as the programs write them.
    void writeClass(const std::vector<std::string> &marks)
    {
        for (std::size_t i = 0; i < marks.size(); ++i)
            ASSERT_FALSE(appendToResultsFile("Ученик " + std::to_string(i + 1), recordLinesOf(recordOf(marks[i]))));
    }
    std::vector<std::string> classMarks() const { return {std::begin(ClassMarks), std::end(ClassMarks)}; }

    ScratchDirectory m_scratch;
};

TEST_F(ItemAnalysisTest, FiguresAgreeWithTheReference)
{
    writeClass(classMarks());
    const std::vector<VariantAnalysis> analyses = analyse(summarize({}));
    ASSERT_EQ(analyses.size(), 1u);
    const VariantAnalysis &a = analyses[0];
    EXPECT_EQ(a.records, 12);
    EXPECT_EQ(figure(a.mean, '.'), "5.58");
    EXPECT_EQ(figure(a.sd, '.'), "2.78");
    EXPECT_EQ(figure(a.kr20, '.'), "0.78");
    EXPECT_EQ(figure(a.sem, '.'), "1.31");
    EXPECT_EQ(a.grades, (MarkCounts{{"5", 2}, {"4", 4}, {"3", 3}, {"2", 3}}));

    const char *facility[] = {"1.00", "0.67", "0.67", "0.50", "0.58", "0.50", "0.50", "0.42", "0.25", "0.50"};
    const char *discrimination[] = {"—", "0.66", "0.49", "0.61", "0.66", "0.69", "0.61", "0.67", "0.56", "-0.44"};
    const char *upperLower[] = {"0.00", "1.00", "0.67", "1.00", "1.00", "1.00", "1.00", "1.00", "0.67", "-0.33"};
    for (int k = 1; k <= 10; ++k) {
        const QuestionFigures &q = a.questions[k - 1];
        EXPECT_EQ(figure(q.facility, '.'), facility[k - 1]) << k;
        EXPECT_EQ(figure(q.discrimination, '.'), discrimination[k - 1]) << k;
        EXPECT_EQ(figure(q.upperLower, '.'), upperLower[k - 1]) << k;
    }
    EXPECT_EQ(remarksText(a.questions[0].remarks), "слишком лёгкий");
    EXPECT_EQ(remarksText(a.questions[9].remarks), "проверьте ключ"); // 6 wrong answers, the strong ones among them
    EXPECT_EQ(a.questions[9].severity, RemarkSeverity::KeyToCheck);
    EXPECT_EQ(a.questions[0].severity, RemarkSeverity::Mild);
    EXPECT_EQ(remarksText(a.questions[4].remarks), "");

    // The same figures in the text, the items CSV in the international format and the page.
    const Summary summary = summarize({});
    std::ostringstream text, items, html;
    const Report report = makeReport(summary);
    printQuestionResults(text, report);
    writeItemsCsv(items, report, CsvFormat::International);
    writeHtml(html, report);
    EXPECT_NE(text.str().find("средний балл 5,58 из 10, SD 2,78"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("KR-20 0,78, SEM 1,31"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("0,25    0,56     0,67"), std::string::npos) << "question 9's figures";
    EXPECT_TRUE(items.str().starts_with(
        "\xEF\xBB\xBFТест,Вариант,Вопрос,Записей,Доля верных,Дискриминация,Индекс 27%,Замечание\r\n"));
    EXPECT_NE(items.str().find("\r\ntest10,Вариант 1,1,12,1.00,,0.00,слишком лёгкий\r\n"), std::string::npos);
    EXPECT_NE(items.str().find("\r\ntest10,Вариант 1,10,12,0.50,-0.44,-0.33,"), std::string::npos);
    EXPECT_NE(html.str().find("KR-20 0,78, SEM 1,31"), std::string::npos);
    EXPECT_NE(html.str().find("<td class=\"number\">-0,44</td>"), std::string::npos);
    for (const std::string &output : {text.str(), html.str()})
        EXPECT_EQ(output.find("0.78"), std::string::npos) << "no decimal point in a Russian report";
}

#ifndef _WIN32
// The items CSV read back by a CSV reader set as a Russian spreadsheet
// (";" and "0,44") and as an international one ("," and "0.44"): the
// reference figures come back in their columns, as numbers.
TEST_F(ItemAnalysisTest, TheItemsCsvGivesNumbersInEitherFormat)
{
    writeClass(classMarks());
    const Summary summary = summarize({});
    const Report report = makeReport(summary);
    for (const SpreadsheetSetting &f : SpreadsheetSettings) {
        SCOPED_TRACE(f.separator);
        writeFile("items.csv", [&] {
            std::ostringstream out;
            writeItemsCsv(out, report, f.format);
            return out.str();
        }());
        const std::vector<SpreadsheetRow> rows = spreadsheetRows("items.csv", f.separator, f.decimalPoint);
        ASSERT_EQ(rows.size(), 11u);
        const auto firstCells = [&](std::size_t row) { return SpreadsheetRow(rows[row].begin(), rows[row].begin() + 7); };
        EXPECT_EQ(firstCells(0), (SpreadsheetRow{"t:Тест", "t:Вариант", "t:Вопрос", "t:Записей", "t:Доля верных",
                                                 "t:Дискриминация", "t:Индекс 27%"}));
        EXPECT_EQ(firstCells(1), (SpreadsheetRow{"t:test10", "t:Вариант 1", "n:1.0", "n:12.0", "n:1.0", "t:", "n:0.0"}));
        EXPECT_EQ(firstCells(8), (SpreadsheetRow{"t:test10", "t:Вариант 1", "n:8.0", "n:12.0", "n:0.42", "n:0.67", "n:1.0"}));
        EXPECT_EQ(firstCells(10),
                  (SpreadsheetRow{"t:test10", "t:Вариант 1", "n:10.0", "n:12.0", "n:0.5", "n:-0.44", "n:-0.33"}));
    }
}
#endif

// Seven runs tied at the top group's edge share two of its places, 2/7
// each: summed in the order the files come, such shares come out a bit
// apart, and a figure at a half rounds either way. The order of the files
// changes no figure, not even by a bit.
TEST_F(ItemAnalysisTest, TheOrderOfTheFilesChangesNoFigure)
{
    const std::vector<std::string> marks = {
        "1111111110", "1111111101",                                                       // 9 right
        "1111111100", "1111110011", "1111001111", "1100111111", "0011111111", "1111100111", // 8 right
        "1110011111",                                                                      // 8 right
        "1000000000", "1100000000", "1110000000", "0000000111", "1010101000", "0101010100",
    };
    const auto figures = [&](std::vector<std::string> ordered) {
        for (const auto &entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove(entry.path());
        writeClass(ordered);
        const VariantAnalysis a = analyse(summarize({})).at(0);
        std::vector<double> found;
        for (const QuestionFigures &q : a.questions)
            found.insert(found.end(), {q.facility, q.discrimination.value_or(-2), q.upperLower.value_or(-2)});
        return found;
    };
    const std::vector<double> inOrder = figures(marks);
    EXPECT_EQ(figures({marks.rbegin(), marks.rend()}), inOrder);
    std::vector<std::string> interleaved = marks;
    std::rotate(interleaved.begin(), interleaved.begin() + 1, interleaved.begin() + 6);
    EXPECT_EQ(figures(interleaved), inOrder);
}

// What the figures become where the sample cannot carry them.
TEST_F(ItemAnalysisTest, EdgeCases)
{
    const struct
    {
        const char *name;
        std::vector<std::string> marks;
        const char *sd, *kr20, *discriminationOf2;
    } cases[] = {
        {"fewer than 10 records", {ClassMarks, ClassMarks + 9}, "1.99", "—", "—"},
        {"one record", {"1101100000"}, "—", "—", "—"},
        {"all records identical", std::vector<std::string>(12, "1101100000"), "0.00", "—", "—"},
        {"ten records: the figures appear", {ClassMarks, ClassMarks + 10}, "2.22", "0.62", "0.42"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove(entry.path());
        writeClass(c.marks);
        const Summary summary = summarize({});
        const VariantAnalysis a = analyse(summary).at(0);
        EXPECT_EQ(figure(a.sd, '.'), c.sd);
        EXPECT_EQ(figure(a.kr20, '.'), c.kr20);
        EXPECT_EQ(figure(a.questions[1].discrimination, '.'), c.discriminationOf2);
        std::ostringstream text;
        printQuestionResults(text, makeReport(summary));
        EXPECT_EQ(text.str().find("KR-20") != std::string::npos && text.str().find("SEM") != std::string::npos,
                  a.enoughRecords())
            << text.str();
        if (!a.enoughRecords()) {
            EXPECT_NE(text.str().find("от 10 записей"), std::string::npos);
        }
    }
}

// A question is named by its number's ordinal in every report, not by the
// heading its page has on the student's screen, which for questions 9 and
// 12 of test20's second variant is no Russian word.
TEST_F(ItemAnalysisTest, QuestionsAreNamedByTheirNumbersOrdinal)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_FALSE(appendToResultsFile("Ученик " + std::to_string(i), checkedRecordLines(Test20, 2, questionsUpTo(5 * i))));
    const Summary summary = summarize({});
    const Report report = makeReport(summary);
    std::ostringstream console, page;
    printQuestionResults(console, report, true);
    writeHtml(page, report);
    for (const std::string &output : {console.str(), page.str()}) {
        for (const char *named : {"Девятый вопрос", "Двенадцатый вопрос", "Двадцатый вопрос"})
            EXPECT_NE(output.find(named), std::string::npos) << named;
        for (const char *heading : {"Девятатый", "Двенадцатыйтый", "вопрос::"})
            EXPECT_EQ(output.find(heading), std::string::npos) << heading;
    }
}

// Each remark on either side of its threshold, for a question of 20 runs,
// and how much its gravest matters.
TEST(ItemAnalysis, RemarksFollowTheirThresholds)
{
    using enum RemarkSeverity;
    const struct
    {
        double facility;
        std::optional<double> discrimination;
        const char *remark;
        RemarkSeverity severity;
        int options = OptionCount; // chance is one in that many
    } cases[] = {
        {0.50, 0.30, "", None},
        {0.19, 0.30, "ниже угадывания", Doubtful},  {0.20, 0.30, "", None},
        {0.91, 0.30, "слишком лёгкий", Mild},       {0.90, 0.30, "", None},
        {0.50, 0.19, "слабо различает", Mild},      {0.50, 0.20, "", None},
        {0.75, -0.10, "проверьте ключ", KeyToCheck}, // 5 wrong answers
        {0.80, -0.10, "слабо различает", Mild},      // 4: a negative correlation may be chance
        {0.95, std::nullopt, "слишком лёгкий", Mild},
        {0.10, 0.10, "ниже угадывания; слабо различает", Doubtful},
        {0.15, -0.10, "ниже угадывания; проверьте ключ", KeyToCheck},
        // A teacher's own question: true or false, or one of ten; or of a
        // test whose file was not given, its options unknown.
        {0.40, 0.30, "ниже угадывания", Doubtful, 2}, {0.50, 0.30, "", None, 2},
        {0.15, 0.30, "", None, 10},                   {0.05, 0.30, "ниже угадывания", Doubtful, 10},
        {0.05, 0.30, "", None, 0},
    };
    constexpr int Runs = 20;
    for (const auto &c : cases) {
        QuestionFigures q;
        q.facility = c.facility;
        q.options = c.options;
        q.right = static_cast<int>(std::lround(c.facility * Runs));
        q.discrimination = c.discrimination;
        q.remarks = remarksFor(q, Runs);
        EXPECT_EQ(remarksText(q.remarks), c.remark) << "share right " << c.facility << ", discrimination "
                                                       << figure(c.discrimination, '.') << ", options " << c.options;
        RemarkSeverity gravest = None;
        for (RemarkKind r : q.remarks)
            gravest = std::max(gravest, severityOf(r));
        EXPECT_EQ(gravest, c.severity) << c.remark;
    }
}

// The upper and lower groups are each round(0.27·n) runs: of 13 runs, 4
// (not the 3 of a quarter). Question 1 is right in the top three runs
// alone, so the fourth of the upper group brings its share there to 3/4.
TEST_F(ItemAnalysisTest, TheGroupsAreEach27PercentOfTheRuns)
{
    writeClass({"1111111111", "1111111110", "1111111100", "0111111100", "0111111000", "0111110000", "0111100000",
                "0111000000", "0110000000", "0100000000", "0000000000", "0011000000", "0001110000"});
    const VariantAnalysis a = analyse(summarize({})).at(0);
    ASSERT_EQ(a.records, 13);
    EXPECT_EQ(figure(a.questions[0].upperLower, '.'), "0.75");
}

// Names of six letters or more, one or two letters apart, may be one
// student's; three apart, or shorter names, are not taken for one.
TEST(Students, NamesALetterOrTwoApartMayBeOne)
{
    const struct
    {
        const char *a, *b;
        bool maybeSame;
    } cases[] = {
        {"Мария Иванова", "Маия Иванова", true},  // a letter left out
        {"Мария Иванова", "Мари Иваноа", true},   // two
        {"Мария Иванова", "Мрия Ивноа", false},   // three
        {"Мария Иванова", "Марья Иванова", true}, // a letter for another
        {"Олег", "Олга", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const ScratchDirectory scratch;
        for (const char *name : {c.a, c.b})
            ASSERT_FALSE(appendToResultsFile(name, recordLinesOf(recordOf(ClassMarks[0]))));
        const Summary summary = summarize({});
        EXPECT_EQ(classView(summary).maybeSame.size(), c.maybeSame ? 1u : 0u);
    }
}

// Runs grouped by student, names a letter or two apart reported, and a
// class list read in either encoding.
TEST(Students, GroupedComparedAndListed)
{
    ScratchDirectory scratch;
    for (const char *name : {"Мария Иванова", "мария иванова ", "Маия Иванова", "Олег", "Олга", "Пётр Сидоров",
                             "Ученик 3", "Ученик 8"})
        ASSERT_FALSE(appendToResultsFile(name, recordLinesOf(recordOf(ClassMarks[std::strlen(name) % 12]))));
    // Пётр Сидоров: 1 right (by the length of his name), then 8, then 1 again.
    ASSERT_FALSE(appendToResultsFile("Пётр Сидоров", recordLinesOf(recordOf(ClassMarks[2]))));
    ASSERT_FALSE(appendToResultsFile("Пётр Сидоров", recordLinesOf(recordOf(ClassMarks[11]))));
    const Summary summary = summarize({});
    const ClassView view = classView(summary);
    std::map<std::string, std::size_t> runsOf;
    for (const StudentRuns &s : view.students)
        runsOf[foldedName(s.name)] = s.runs.size();
    EXPECT_EQ(runsOf["мария иванова"], 2u) << "case and blanks round the name do not count";
    EXPECT_EQ(runsOf["петр сидоров"], 3u) << "«ё» is «е»";
    const StudentRuns &petr = *std::find_if(view.students.begin(), view.students.end(),
                                            [](const StudentRuns &s) { return s.name == "Пётр Сидоров"; });
    EXPECT_EQ(petr.runs[1]->rightCount(), 8) << "the runs in the order written";
    // "Олег" and "Олга" are too short to be taken for one student, and
    // numbered names are different students.
    ASSERT_EQ(view.maybeSame.size(), 1u);
    EXPECT_EQ(foldedName(view.maybeSame[0].first) + " / " + foldedName(view.maybeSame[0].second),
              "маия иванова / мария иванова");

    // A class list in either encoding, blank lines and the blanks round a name left out.
    const std::string roster = "\xEF\xBB\xBFМария Иванова\r\n  ПЁТР СИДОРОВ\r\n\r\nАнна Кузнецова\r\n";
    for (const std::string &bytes : {roster, utf8ToCp1251(roster.substr(3))})
        EXPECT_EQ(readRoster(bytes), (std::vector<std::string>{"Мария Иванова", "ПЁТР СИДОРОВ", "Анна Кузнецова"}));
}

#ifndef _WIN32 // under Wine, tests/windows reads the .exe's workbook back
// The class's workbook, written after its records were read.
class ClassWorkbookTest : public ItemAnalysisTest
{
protected:
    static constexpr const char *ClassWorkbook = "class.xlsx"; // in the scratch folder: tests run side by side
    void SetUp() override
    {
        writeClass(classMarks());
        const Summary summary = summarize({});
        ASSERT_TRUE(writeXlsx(ClassWorkbook, makeReport(summary)));
    }
};

// The workbook read back from its sheets' XML: the gradebook first, sheets
// with frozen headers, the figures as numbers, the questions to look at
// coloured.
TEST_F(ClassWorkbookTest, HoldsTheSameFigures)
{
    const WorkbookFile book(ClassWorkbook);
    const std::string workbook = book.part("xl/workbook.xml");
    EXPECT_LT(workbook.find("name=\"Журнал\""), workbook.find("name=\"Записи\""));
    for (const char *sheet : {"Журнал", "Записи", "Сводка", "Вопросы"})
        EXPECT_NE(workbook.find("name=\"" + std::string(sheet) + "\""), std::string::npos) << sheet;
    const std::string questions = book.sheet("Вопросы");
    EXPECT_NE(questions.find("ySplit=\"1\""), std::string::npos) << "the header row frozen";
    EXPECT_NE(questions.find("<v>-0.4398"), std::string::npos) << "question 10's discrimination, as a number";
    EXPECT_NE(questions.find("<v>0.4166"), std::string::npos) << "question 8's share right";
    EXPECT_NE(book.part("xl/styles.xml").find("FFFFF0C0"), std::string::npos) << "the flag colour";
    // A key to check stands out from a question too easy.
    std::map<std::string, std::string> fills;
    for (const auto &[reference, cell] : book.cells("Вопросы"))
        if (!cell.number && !cell.value.empty())
            fills[cell.value] = book.fillOf(cell.style);
    EXPECT_EQ(fills["проверьте ключ"], "FFFF8080");
    EXPECT_EQ(fills["слишком лёгкий"], "FFFFF0C0");
    // The texts stand in their cells: the rows went out as they were written.
    EXPECT_NE(questions.find("слишком лёгкий"), std::string::npos);
    EXPECT_NE(book.sheet("Журнал").find("Ученик 12"), std::string::npos) << "the gradebook";
    EXPECT_NE(book.sheet("Записи").find("<col "), std::string::npos) << "the columns sized";
}

#ifndef _WIN32
// What a spreadsheet computes with: each test and variant's figures on
// «Сводка» against the reference, the grades and a 0/1 column a question on
// the records' sheet, and the time a file was written as a date and time.
TEST_F(ClassWorkbookTest, GivesNumbersAndDates)
{
    const WorkbookFile book(ClassWorkbook);
    const auto two = [](const WorkbookCell &cell) {
        return cell.number ? figure(std::stod(cell.value), '.') : "text «" + cell.value + "»";
    };

    auto figures = book.cells("Сводка");
    const char *const headers[] = {"Тест", "Вариант", "Вопросов", "Записей", "Средний балл", "SD",
                                   "«5»",  "«4»",     "«3»",      "«2»",     "KR-20",        "SEM"};
    const char *const reference[] = {"test10", "Вариант 1", "10.00", "12.00", "5.58", "2.78",
                                     "2.00",   "4.00",      "3.00",  "3.00",  "0.78", "1.31"};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(figures[cellReference(c, 1)].value, headers[c]);
        const WorkbookCell &cell = figures[cellReference(c, 2)];
        EXPECT_EQ(c < 2 ? cell.value : two(cell), reference[c]) << headers[c];
    }
    EXPECT_EQ(figures.count("A3"), 0u) << "one test and variant";

    auto records = book.cells("Записи");
    std::map<std::string, int> columnOf;
    for (int c = 0; records.count(cellReference(c, 1)); ++c)
        columnOf[records[cellReference(c, 1)].value] = c;
    ASSERT_EQ(columnOf.count("В20"), 1u);
    for (int row = 2; row <= 13; ++row) {
        const std::string name = records[cellReference(columnOf["Ученик"], row)].value;
        SCOPED_TRACE(name);
        const std::string marks = ClassMarks[std::stoi(name.substr(name.find(' ') + 1)) - 1];
        const auto count = static_cast<int>(std::count(marks.begin(), marks.end(), '1'));
        const WorkbookCell grade = records[cellReference(columnOf["Оценка"], row)];
        EXPECT_TRUE(grade.number);
        EXPECT_EQ(grade.value, std::string(Test10.gradeFor(count)));
        std::string read;
        for (int k = 1; k <= 10; ++k) {
            const WorkbookCell &mark = records[cellReference(columnOf["В" + std::to_string(k)], row)];
            read += mark.number ? mark.value : "?";
        }
        EXPECT_EQ(read, marks);
        EXPECT_EQ(records.count(cellReference(columnOf["В11"], row)), 0u) << "test10 has ten questions";
    }

    // Excel's day count from 1900 in local time, to the minute.
    ASSERT_EQ(columnOf.count("Файл записан"), 1u);
    for (int row = 2; row <= 13; ++row) {
        const WorkbookCell &written = records[cellReference(columnOf["Файл записан"], row)];
        ASSERT_TRUE(written.number) << row;
        struct stat file{};
        ASSERT_EQ(::stat((records[cellReference(columnOf["Ученик"], row)].value + ".txt").c_str(), &file), 0);
        std::tm local{};
        ::localtime_r(&file.st_mtime, &local);
        const double minutes = std::floor(double(file.st_mtime + local.tm_gmtoff) / 60);
        EXPECT_NEAR(std::stod(written.value), minutes / 1440 + 25569, 1e-6) << row;
        EXPECT_GT(written.style, 0) << "shown as a date";
    }
    EXPECT_NE(book.part("xl/styles.xml").find("formatCode=\"dd.mm.yyyy hh:mm\""), std::string::npos);
}
#endif
#endif

} // namespace
