// The teacher's direct answers: who got a «2», and which class did better.
// The comparison's figures were computed independently with R by
// tests/summary/class-fixture.R (its second part), from the same runs.

#include "analysis/ClassComparison.h"
#include "analysis/FailingGrades.h"
#include "record/ResultsFile.h"
#include "reports/Reports.h"
#include "reports/Wording.h"
#include "support/Files.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "support/Test10Records.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include "summary/RunTestResults.h"
#include "summary/WorkbookCells.h"
#endif

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Test20 runs here are all variant 1, with questions 1 to right answered correctly, so
// test20Record(8) is expected to read as 8 right of 20.
ResultRecord test20Record(int right)
{
    return checkedRecord(Test20, 1, questionsUpTo(right));
}

// Each run appended to its student's file in its class folder, in order.
struct WrittenRun
{
    // An empty string, not null, stands for a file outside any class folder; writeRuns
    // dereferences the pointer to tell the two apart.
    const char *className;
    const char *student;
    ResultRecord record;
};

// Paths are relative, so the caller must already be inside its scratch directory. The order of the
// vector is the order of attempts: two runs with the same class and student end up one after the
// other in one file.
void writeRuns(const std::vector<WrittenRun> &runs)
{
    for (const WrittenRun &run : runs) {
        if (*run.className)
            fs::create_directories(utf8Path(run.className));
        // Class "8А" and student "Иванов Иван" give "8А/Иванов Иван.txt"; an empty class leaves
        // just the file name.
        const std::string path = (*run.className ? std::string(run.className) + "/" : "") + run.student + ".txt";
        // The file is read back and rewritten with the new record at its end. This relies on
        // readFile giving an empty string for a student's first run, when there is no file yet.
        writeFile(path, readFile(path) + encodeRecord(recordLinesOf(run.record)));
    }
}

// A record whose grade was edited by hand to «2»: it does not agree.
ResultRecord editedToTwo()
{
    // The answers hold seven right marks, while the fields below claim 3 right and 7 wrong. Those
    // counts still add up to 10 and 3 right does earn a «2», so the contradiction is with the
    // marks themselves.
    ResultRecord edited = recordOf("1111111000");
    edited.rightCount = 3;
    edited.wrongCount = 7;
    edited.grade = "2";
    return edited;
}

// "8А Петров Пётр test10 2/3 attempts 2": the list as the gradebook's rule makes it.
std::vector<std::string> listed(const Report &report)
{
    // Nothing is sorted here: the lines keep the order of failingLists and of the students in each
    // list, so comparing them checks the ordering as well as the contents.
    std::vector<std::string> lines;
    for (const FailingList &list : failingLists(report.gradebook))
        for (const FailingStudent &s : list.students)
            lines.push_back(std::string(list.className) + " " + std::string(s.row->name()) + " "
                            + std::string(list.test->name) + " " + failingAttemptText(*s.attempts));
    return lines;
}

class DirectAnswersTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no test sees files left by another. The
    // relative paths used throughout, and summarize({}), work on this directory.
    ScratchDirectory m_scratch;
};

// The attempt that counts is the best one: whoever did better at a retake
// is off the list, whichever attempt came last.
TEST_F(DirectAnswersTest, TheFailingListTakesEachStudentsBestAttempt)
{
    // Each case is a whole folder of runs and the exact list it must give. Tests are judged
    // separately: 8 right of 20 stays listed even though the same student has 10 of 10 at test10.
    const struct
    {
        const char *what;
        std::vector<WrittenRun> runs;
        // The expected lines in report order; empty means that nobody is listed. In the ordering
        // case the runs are written unsorted, so the order cannot simply come from the order of
        // writing.
        std::vector<std::string> listed;
    } cases[] = {
        {"one «2»", {{"8А", "Иванов Иван", recordOf("1100000000")}}, {"8А Иванов Иван test10 2 верных из 10, попыток 1"}},
        {"two «2», the better counts",
         {{"8А", "Иванов Иван", recordOf("1000000000")}, {"8А", "Иванов Иван", recordOf("1110000000")}},
         {"8А Иванов Иван test10 3 верных из 10, попыток 2"}},
        {"a «2», then a «4»", {{"8А", "Иванов Иван", recordOf("1100000000")}, {"8А", "Иванов Иван", recordOf("1111110000")}}, {}},
        {"a «4», then a «2»", {{"8А", "Иванов Иван", recordOf("1111110000")}, {"8А", "Иванов Иван", recordOf("1100000000")}}, {}},
        {"a «2» edited by hand counts for nothing", {{"8А", "Иванов Иван", editedToTwo()}}, {}},
        {"a «2» at one test only",
         {{"8А", "Иванов Иван", test20Record(8)}, {"8А", "Иванов Иван", recordOf("1111111111")}},
         {"8А Иванов Иван test20 8 верных из 20, попыток 1"}},
        {"by test, then by class, then by name",
         {{"8Б", "Яковлева Яна", recordOf("1000000000")}, {"8А", "Петров Пётр", recordOf("0000000000")},
          {"8А", "Алексеев Антон", recordOf("1110000000")}, {"8Б", "Ёжиков Юрий", test20Record(3)},
          {"8А", "Борисова Вера", recordOf("1111111111")}},
         {"8Б Ёжиков Юрий test20 3 верных из 20, попыток 1", "8А Алексеев Антон test10 3 верных из 10, попыток 1",
          "8А Петров Пётр test10 0 верных из 10, попыток 1", "8Б Яковлева Яна test10 1 верных из 10, попыток 1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scratch directory. Without this, runs of «Иванов Иван» from an
        // earlier case would count as further attempts in the next. It empties the current
        // directory, so it must run only inside the scratch one.
        for (const auto &entry : fs::directory_iterator("."))
            fs::remove_all(entry.path());
        writeRuns(c.runs);
        const Summary summary = summarize({});
        const Report report = makeReport(summary);
        EXPECT_EQ(listed(report), c.listed);
    }
}

// Three classes: 8А and 8Б sat both variants of test10, 8А and 9В test20,
// and 9В no test10; 8Б's «2» at variant 2 was retaken at variant 1.
std::vector<WrittenRun> comparisonRuns()
{
    // Nine runs are of test10 and three of test20. «Козлов Лев» has two of them: his better one, 4
    // right, is a «3» and keeps him off the failing list, but the comparison counts both, which is
    // why 8Б has 4 records from three students.
    return {
        {"8А", "Алексеев Антон", recordOf("1111111110")},
        {"8А", "Борисова Вера", recordOf("1100000000")},
        {"8А", "Васильев Глеб", recordOf("1111100000")},
        {"8А", "Григорьева Дарья", recordOf("1111111111", "Вариант 2")},
        {"8А", "Дмитриев Егор", recordOf("1110000000", "Вариант 2")},
        {"8Б", "Жукова Зоя", recordOf("1111111000")},
        {"8Б", "Иванов Иван", recordOf("1111110000")},
        {"8Б", "Козлов Лев", recordOf("1000000000", "Вариант 2")},
        {"8Б", "Козлов Лев", recordOf("1111000000")},
        {"8А", "Алексеев Антон", test20Record(12)},
        {"9В", "Попов Богдан", test20Record(5)},
        {"9В", "Сидорова Алёна", test20Record(18)},
    };
}

// Figures are kept as text with two decimals and compared exactly with what figure() prints, so
// rounding is part of the check and no tolerance is needed.
struct ExpectedClass
{
    const char *className;
    // Counts runs, not students.
    int records;
    const char *meanRight;
    // Fractions of the class's records, best grade first, in the same order as the index of
    // gradeShare. For 8А at test10 the grades are 5, 2, 3, 5, 2: shares 0.40, 0.00, 0.20, 0.40 and
    // mean 17/5 = 3.40.
    const char *shares[4]; // «5», «4», «3», «2»
    const char *meanGrade;
};

// From tests/summary/class-fixture.R, to two decimals.
const struct
{
    const char *test;
    // The school's row is computed over all records, not as a mean of the class means: for test10
    // it is (29 + 18) / 9 = 5.22, while averaging 5.80 and 4.50 would give 5.15.
    std::vector<ExpectedClass> classes; // the school last
} ReferenceComparisons[] = {
    {"test20",
     {{"8А", 1, "12.00", {"0.00", "0.00", "1.00", "0.00"}, "3.00"},
      {"9В", 2, "11.50", {"0.50", "0.00", "0.00", "0.50"}, "3.50"},
      {"Все классы", 3, "11.67", {"0.33", "0.00", "0.33", "0.33"}, "3.33"}}},
    {"test10",
     {{"8А", 5, "5.80", {"0.40", "0.00", "0.20", "0.40"}, "3.40"},
      {"8Б", 4, "4.50", {"0.00", "0.50", "0.25", "0.25"}, "3.25"},
      {"Все классы", 9, "5.22", {"0.22", "0.22", "0.22", "0.33"}, "3.33"}}},
};

TEST_F(DirectAnswersTest, TheClassComparisonAgreesWithTheReference)
{
    writeRuns(comparisonRuns());
    const Summary summary = summarize({});
    const Report report = makeReport(summary);
    const std::vector<TestComparison> comparisons = compareClasses(report.classVariants, report.variants);
    // ASSERT leaves the test on a mismatch, so the loop cannot index past the reference table. The
    // same guard stands before the loop over classes.
    ASSERT_EQ(comparisons.size(), std::size(ReferenceComparisons));
    for (std::size_t t = 0; t < comparisons.size(); ++t) {
        const TestComparison &c = comparisons[t];
        SCOPED_TRACE(c.testName);
        EXPECT_EQ(c.testName, ReferenceComparisons[t].test);
        // The classes come first and the whole school last, matching the reference rows by
        // position. 9В has no test10 records and so no row there.
        const std::vector<const ClassResults *> columns = c.rows();
        ASSERT_EQ(columns.size(), ReferenceComparisons[t].classes.size());
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const ClassResults &r = *columns[k];
            const ExpectedClass &e = ReferenceComparisons[t].classes[k];
            SCOPED_TRACE(e.className);
            EXPECT_EQ(comparedClass(r), e.className);
            EXPECT_EQ(r.records, e.records);
            // The point is passed explicitly to match the R figures; the printed reports use a
            // comma.
            EXPECT_EQ(figure(r.meanRight(), '.'), e.meanRight);
            for (std::size_t g = 0; g < 4; ++g)
                EXPECT_EQ(figure(r.gradeShare(g), '.'), e.shares[g]) << r.grades[g].mark;
            EXPECT_EQ(figure(r.meanGrade(), '.'), e.meanGrade);
        }
    }

    // A test of one class, or one class chosen, has nothing to compare.
    const Summary only8A = summarize({}, "8А");
    const Report one = makeReport(only8A);
    EXPECT_TRUE(compareClasses(one.classVariants, one.variants).empty());
}

// The console's section after the gradebook, and the page's, of the three
// classes: the «2» list, then each test's classes side by side.
TEST_F(DirectAnswersTest, TheConsoleAndThePageAnswerAfterTheGradebook)
{
    writeRuns(comparisonRuns());
    const Summary summary = summarize({});
    const Report report = makeReport(summary);
    std::ostringstream text, page;
    printDirectAnswers(text, report);
    // The whole text is compared, column widths included: the «3» column of test20 is wider
    // because it holds "100 %". Percentages are rounded one by one, so a row need not add up to
    // 100: the school's test10 row gives 22 + 22 + 22 + 33 = 99.
    EXPECT_EQ(text.str(), R"(Получили «2» (по лучшей попытке: больше всего верных, самая ранняя из таких)
  test20, класс 9В: 1
    Попов Богдан — 5 верных из 20, попыток 1
  test10, класс 8А: 2
    Борисова Вера — 2 верных из 10, попыток 1
    Дмитриев Егор — 3 верных из 10, попыток 1

Сравнение классов: test20 (вопросов 20, варианты вместе)
Класс       Записей  Верных в среднем   «5»  «4»    «3»   «2»  Средняя оценка
8А                1             12,00   0 %  0 %  100 %   0 %            3,00
9В                2             11,50  50 %  0 %    0 %  50 %            3,50
Все классы        3             11,67  33 %  0 %   33 %  33 %            3,33

Сравнение классов: test10 (вопросов 10, варианты вместе)
Класс       Записей  Верных в среднем   «5»   «4»   «3»   «2»  Средняя оценка
8А                5              5,80  40 %   0 %  20 %  40 %            3,40
8Б                4              4,50   0 %  50 %  25 %  25 %            3,25
Все классы        9              5,22  22 %  22 %  22 %  33 %            3,33

)");

#ifndef _WIN32
    int status = 0;
    const std::string printed = runTestResults(".", status);
    EXPECT_NE(printed.find("(записи, которые не сходятся, не учтены)"), std::string::npos) << printed;
    // The leading blank line ties the section to the end of the gradebook, and the header after it
    // ties it to the start of the next table, so nothing may be printed in between.
    EXPECT_NE(printed.find("\n\n" + text.str() + "Класс  Ученик "), std::string::npos) << "right after the gradebook: " << printed;
#endif

    writeHtml(page, report);
    const std::string html = page.str();
    // A heading that is not found gives npos, the largest size_t, so the check that has it on the
    // left fails.
    const std::size_t failing = html.find("<h2>Получили «2» (по лучшей попытке"), compared = html.find("<h2>Сравнение классов: test10");
    EXPECT_LT(html.find("<h2>Журнал</h2>"), failing);
    EXPECT_LT(failing, compared);
    EXPECT_LT(compared, html.find("<h2>Записи</h2>"));
    EXPECT_NE(html.find("<th colspan=\"2\">Лучшая</th><th rowspan=\"2\">Не учтены (не сходятся)</th></tr>\n<tr>"
                        "<th>оценка</th><th>верных</th><th>оценка</th><th>верных</th><th>оценка</th><th>верных</th></tr>"),
              std::string::npos) << "each attempt's two numbers labelled";
    EXPECT_NE(html.find("<h3>test10, класс 8А: 2</h3>\n<ul class=\"failing\">\n<li>Борисова Вера — 2 верных из 10, попыток 1</li>\n"
                        "<li>Дмитриев Егор — 3 верных из 10, попыток 1</li>\n</ul>"),
              std::string::npos);
    // The same figures as the console's 8Б row, with the decimal comma.
    EXPECT_NE(html.find("<tr><td>8Б</td><td class=\"number\">4</td><td class=\"number\">4,50</td><td class=\"number\">0 %</td>"
                        "<td class=\"number\">50 %</td><td class=\"number\">25 %</td><td class=\"number\">25 %</td>"
                        "<td class=\"number\">3,25</td></tr>"),
              std::string::npos);
}

// The files outside any class folder are a class of their own, named
// «без класса» wherever a class's figures are: in each output's class
// figures and the comparison.
TEST_F(DirectAnswersTest, FilesOutsideAClassFolderAreShownAsWithoutAClass)
{
    // The empty class name puts the second file directly in the scratch directory. With 8А beside
    // it there are two classes, enough for a comparison to be made.
    writeRuns({{"8А", "Алексеев Антон", recordOf("1111111110")}, {"", "Борисова Вера", recordOf("1100000000")}});
    const Summary summary = summarize({});
    const Report report = makeReport(summary);
    std::ostringstream text, page;
    // Both printers write to one stream, so the loop below can look for the comparison's row and
    // the question section's heading in a single text.
    printDirectAnswers(text, report);
    printQuestionResults(text, report);
    writeHtml(page, report);
    // The newline in front pins each match to the start of a line.
    for (const std::string line : {"\nбез класса        1              2,00    0 %  0 %  0 %  100 %            2,00\n",
                                   "\nКласс без класса: test10, Вариант 1 — записей: 1, средний балл 2,00 из 10,"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << " in " << text.str();
    for (const std::string line : {"<h2>Класс без класса: test10, Вариант 1 — записей: 1</h2>", "<tr><td>без класса</td>"})
        EXPECT_NE(page.str().find(line), std::string::npos) << line;
}

#ifndef _WIN32
// The workbook's «2» sheet, and the comparison under «Сводка»'s figures,
// as numbers a spreadsheet computes with.
TEST_F(DirectAnswersTest, TheWorkbookAnswersInItsSheets)
{
    writeRuns(comparisonRuns());
    const Summary summary = summarize({});
    ASSERT_TRUE(writeXlsx("answers.xlsx", makeReport(summary)));
    const WorkbookFile book("answers.xlsx");
    // Columns count from 0 and rows from 1. A missing cell reads as an empty string. Only numeric
    // cells pass through figure(), so a number 5 becomes "5.00" while a 5 stored as text stays "5"
    // and fails the comparison.
    const auto rowOf = [](const std::map<std::string, WorkbookCell> &cells, int row, int columns) {
        std::vector<std::string> values;
        for (int c = 0; c < columns; ++c) {
            const auto found = cells.find(cellReference(c, row));
            values.push_back(found == cells.end() ? "" : found->second.number ? figure(std::stod(found->second.value), '.')
                                                                                 : found->second.value);
        }
        return values;
    };
    const auto failing = book.cells("Получили «2»");
    using Row = std::vector<std::string>;
    EXPECT_EQ(rowOf(failing, 1, 6), (Row{"Тест", "Класс", "Ученик", "Верных", "Вопросов", "Попыток"}));
    EXPECT_EQ(rowOf(failing, 2, 6), (Row{"test20", "9В", "Попов Богдан", "5.00", "20.00", "1.00"}));
    EXPECT_EQ(rowOf(failing, 4, 6), (Row{"test10", "8А", "Дмитриев Егор", "3.00", "10.00", "1.00"}));
    // Row(6) is six empty strings: the list ends after its three students in rows 2 to 4.
    EXPECT_EQ(rowOf(failing, 5, 6), Row(6));

    const auto figures = book.cells("Сводка"); // three test and variant rows, a blank one, then test20's
    // The test20 block takes row 6 for its title, 7 for the headings, 8 and 9 for the classes and
    // 10 for the school. After a gap, test10's title is in row 12 and its 8Б in row 15.
    EXPECT_EQ(rowOf(figures, 6, 1), Row{"Сравнение классов: test20 (вопросов 20, варианты вместе)"});
    EXPECT_EQ(rowOf(figures, 7, 8),
              (Row{"Класс", "Записей", "Верных в среднем", "«5»", "«4»", "«3»", "«2»", "Средняя оценка"}));
    // Shares are stored as fractions, 0.50 rather than "50 %".
    EXPECT_EQ(rowOf(figures, 9, 8), (Row{"9В", "2.00", "11.50", "0.50", "0.00", "0.00", "0.50", "3.50"}));
    EXPECT_EQ(rowOf(figures, 12, 1), Row{"Сравнение классов: test10 (вопросов 10, варианты вместе)"});
    EXPECT_EQ(rowOf(figures, 15, 8), (Row{"8Б", "4.00", "4.50", "0.00", "0.50", "0.25", "0.25", "3.25"}));
}
#endif

// Where nobody got a «2» the section says so; one class has nothing to compare.
TEST_F(DirectAnswersTest, NobodyFailedIsSaidAndOneClassIsNotCompared)
{
    // One student goes from 2 right to 6 right, a «4», so the list is empty. Comparing the whole
    // text also shows that no comparison follows it.
    writeRuns({{"8А", "Иванов Иван", recordOf("1100000000")}, {"8А", "Иванов Иван", recordOf("1111110000")}});
    const Summary summary = summarize({});
    std::ostringstream text;
    printDirectAnswers(text, makeReport(summary));
    EXPECT_EQ(text.str(), "Получили «2» (по лучшей попытке: больше всего верных, самая ранняя из таких)\n"
                          "  «2» не получил никто.\n\n");
}

} // namespace

