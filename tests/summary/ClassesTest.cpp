// A school folder of two classes: the same name in both, one student's
// files merged, a retake, a broken and a hand-edited record, totals tied at
// the 27 % cuts, and a class list. The figures were computed independently
// with R by tests/summary/class-fixture.R (psych::alpha for the item-rest
// correlations, the KR-20 formula, and the 27 % index with the records tied
// at a cut sharing its places), written here to two decimals.

#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "reports/Reports.h"
#include "reports/Wording.h"
#include "support/Files.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "support/Test10Records.h"
#include "text/Cp1251.h"
#include "text/RussianOrder.h"
#include "text/SystemError.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#ifndef _WIN32
#include "summary/RunTestResults.h"
#include "summary/WorkbookCells.h"
#endif

namespace fs = std::filesystem;

namespace {

// One test10 record to write. The class name is also the name of its folder, and the student's
// name becomes the file's, so a student who comes twice in one class gets a second record in the
// same file.
struct ClassRun
{
    const char *className;
    const char *student;
    // One digit a question, 1 for right: "1110111010" is 7 right.
    const char *marks; // test10, variant 1
};

// In the order written. 8А's first attempts, then Петров's retake; 8Б.
const ClassRun Runs[] = {
    {"8А", "Алексеев Антон", "1111111110"},   {"8А", "Борисова Вера", "1111111100"},
    {"8А", "Васильев Глеб", "1111111000"},    {"8А", "Григорьева Дарья", "1110111010"},
    {"8А", "Дмитриев Егор", "1101101101"},    {"8А", "Петров Пётр", "1000000001"},
    {"8А", "Жукова Зоя", "1100110010"},       {"8А", "Иванов Иван", "1010101010"},
    {"8А", "Козлов Лев", "1100100001"},       {"8А", "Попов Богдан", "1011000001"},
    {"8А", "Сидорова Алёна", "1000011001"},   {"8А", "Петров Пётр", "1111100010"},
    {"8Б", "Иванов Иван", "1111111111"},      {"8Б", "Ёжиков Юрий", "1111000000"},
    {"8Б", "Яковлева Яна", "0111111100"},
};

// Figures are held as the text that figure() gives, so a comparison is made after rounding and a
// figure that does not exist can be expected as "—".
struct Reference
{
    const char *name;
    int records;
    const char *mean, *sd, *kr20, *sem;
    const char *facility[10], *discrimination[10], *upperLower[10];
};

// 62 right answers in 11 records give the mean 5.64. The 27 % groups hold 3 places. For question 2
// the upper group is 9, 8 and a third of each of the three records at 7, all right: 3 of 3. The
// lower is Петров's 2, wrong, and two thirds of each of the three at 4, of whom only Козлов is
// right: 0.67 of 3. The index is 1 - 0.22 = 0.78. Question 1, right in every record, does not
// vary, so it has no correlation.
const Reference FirstAttempts8A = {
    "8А, first attempts", 11, "5.64", "2.11", "0.54", "1.43",
    {"1.00", "0.64", "0.55", "0.45", "0.73", "0.55", "0.64", "0.27", "0.36", "0.45"},
    {"—", "0.55", "0.35", "0.43", "0.56", "0.35", "0.55", "0.58", "0.09", "-0.76"},
    {"0.00", "0.78", "0.67", "0.67", "0.78", "0.67", "0.78", "0.78", "0.44", "-0.89"}};
// Петров's retake adds a twelfth record with 6 right. The groups still hold 3 places and 6 lies
// between the cuts, so the upper-lower row equals that of the first attempts while the other
// figures move.
const Reference AllAttempts8A = {
    "8А, all attempts", 12, "5.67", "2.02", "0.49", "1.43",
    {"1.00", "0.67", "0.58", "0.50", "0.75", "0.50", "0.58", "0.25", "0.42", "0.42"},
    {"—", "0.54", "0.34", "0.40", "0.55", "0.29", "0.45", "0.55", "0.07", "-0.76"},
    {"0.00", "0.78", "0.67", "0.67", "0.78", "0.67", "0.78", "0.78", "0.44", "-0.89"}};
// 27 % of 15 records makes groups of 4. Four records at 7 share the one place left in the upper
// group, four at 4 the three left in the lower. Question 1: the upper group has 3 + 3/4 right, as
// Яковлева missed it, the lower all 4, so 0.94 - 1.00 = -0.06.
const Reference School = {
    "school, all attempts", 15, "5.93", "2.19", "0.59", "1.41",
    {"0.93", "0.73", "0.67", "0.60", "0.73", "0.53", "0.60", "0.33", "0.40", "0.40"},
    {"-0.25", "0.47", "0.32", "0.36", "0.56", "0.42", "0.53", "0.64", "0.19", "-0.48"},
    {"-0.06", "0.62", "0.56", "0.56", "0.81", "0.75", "0.81", "0.88", "0.56", "-0.50"}};

void expectFigures(const VariantAnalysis &a, const Reference &r)
{
    SCOPED_TRACE(r.name);
    EXPECT_EQ(a.records, r.records);
    EXPECT_EQ(figure(a.mean, '.'), r.mean);
    EXPECT_EQ(figure(a.sd, '.'), r.sd);
    EXPECT_EQ(figure(a.kr20, '.'), r.kr20);
    EXPECT_EQ(figure(a.sem, '.'), r.sem);
    for (int k = 1; k <= 10; ++k) {
        const QuestionFigures &q = a.questions[k - 1];
        EXPECT_EQ(figure(q.facility, '.'), r.facility[k - 1]) << k;
        EXPECT_EQ(figure(q.discrimination, '.'), r.discrimination[k - 1]) << k;
        EXPECT_EQ(figure(q.upperLower, '.'), r.upperLower[k - 1]) << k;
    }
}

// Finds the figures of test10, variant 1. An empty class name stands for the figures over all
// classes together. The result refers into the vector passed, so that vector must outlive its use.
const VariantAnalysis &ofClass(const std::vector<VariantAnalysis> &variants, const std::string &className)
{
    const auto found = std::find_if(variants.begin(), variants.end(), [&](const VariantAnalysis &a) {
        return a.className == className && a.testName == "test10" && a.variant == 1;
    });
    EXPECT_NE(found, variants.end()) << className;
    return *found;
}

class ClassesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const ClassRun &run : Runs)
            inClass(run.className, [&] { ASSERT_FALSE(appendToResultsFile(run.student, recordLinesOf(recordOf(run.marks)))); });
        // Петров's test20: 12, then 17, then 15 right.
        inClass("8А", [] {
            for (int right : {12, 17, 15})
                ASSERT_FALSE(appendToResultsFile("Петров Пётр", checkedRecordLines(Test20, 1, questionsUpTo(right))));
        });
        // Попов's second file, named a little otherwise: a broken record, then
        // one edited by hand (9 right, but 7 pluses).
        std::string broken = encodeRecord(recordLinesOf(recordOf("1111111000")));
        broken.replace(broken.find('\n', broken.find('\n') + 1) + 1, 3, "xx"); // its right count
        ResultRecord edited = recordOf("1111111000");
        edited.rightCount = 9;
        edited.wrongCount = 1;
        edited.grade = "5";
        writeFile("8А/попов богдан .txt", broken + encodeRecord(recordLinesOf(edited)));
        // Written in that order: the second file of Попов last.
        const auto now = fs::file_time_type::clock::now();
        int second = 0;
        for (const char *name : {"8А/Попов Богдан.txt", "8А/попов богдан .txt"})
            fs::last_write_time(utf8Path(name), now + std::chrono::seconds(++second));
    }

    // Runs write with the class folder as the working folder, creating it if needed; a folder that
    // is already there is left as it is, so a class can be entered again for each run.
    template <class Write>
    void inClass(const char *className, Write write)
    {
        // An absolute path, so it leads back from inside the class folder. Without the return, the
        // next class would be created inside this one.
        const fs::path here = fs::current_path();
        fs::create_directories(utf8Path(className));
        fs::current_path(utf8Path(className));
        write();
        fs::current_path(here);
    }

    // Built before SetUp runs and destroyed after the test is over, so it spans everything the
    // test writes.
    ScratchDirectory m_scratch;
};

// Grade and right answers as one text: 9 right of 10 reads "5/9". A null record gives a dash.
std::string cell(const StudentRecord *r)
{
    return r ? std::string(r->grade()) + "/" + std::to_string(r->rightCount()) : "—";
}

TEST_F(ClassesTest, TheGradebookTellsClassesAndAttemptsApart)
{
    const Summary summary = summarize({});
    const Report report = makeReport(summary);
    const struct
    {
        const char *className, *name, *test;
        std::size_t attempts;
        const char *first, *latest, *best;
        std::size_t notCounted;
    } expected[] = {
        {"8А", "Алексеев Антон", "test10", 1, "5/9", "5/9", "5/9", 0},
        {"8А", "Иванов Иван", "test10", 1, "3/5", "3/5", "3/5", 0},
        {"8А", "Петров Пётр", "test20", 3, "3/12", "4/15", "4/17", 0}, // the retake not hidden by test10
        {"8А", "Петров Пётр", "test10", 2, "2/2", "4/6", "4/6", 0},
        {"8А", "Попов Богдан", "test10", 1, "3/4", "3/4", "3/4", 1}, // the edited record never chosen
        {"8А", "Сидорова Алёна", "test10", 1, "3/4", "3/4", "3/4", 0},
        {"8Б", "Ёжиков Юрий", "test10", 1, "3/4", "3/4", "3/4", 0},
        {"8Б", "Иванов Иван", "test10", 1, "5/10", "5/10", "5/10", 0}, // the same name, another student
        {"8Б", "Яковлева Яна", "test10", 1, "4/7", "4/7", "4/7", 0},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(std::string(e.className) + " " + e.name + " " + e.test);
        const auto row = std::find_if(report.gradebook.rows.begin(), report.gradebook.rows.end(),
                                      [&](const GradebookRow &r) { return r.className() == e.className && r.name() == e.name; });
        ASSERT_NE(row, report.gradebook.rows.end());
        const auto t = std::find_if(row->tests.begin(), row->tests.end(),
                                    [&](const TestAttempts &a) { return a.test->name == e.test; });
        ASSERT_NE(t, row->tests.end());
        EXPECT_EQ(t->attempts, e.attempts);
        EXPECT_EQ(cell(t->first), e.first);
        EXPECT_EQ(cell(t->latest), e.latest);
        EXPECT_EQ(cell(t->best), e.best);
        EXPECT_EQ(t->notCounted.size(), e.notCounted);
    }
    EXPECT_EQ(report.gradebook.rows.size(), 14u);
    // In Russian order within each class, 8А before 8Б.
    std::vector<std::string> order;
    for (const GradebookRow &row : report.gradebook.rows)
        order.push_back(std::string(row.className()) + " " + std::string(row.name()));
    EXPECT_EQ(order[4], "8А Дмитриев Егор");
    EXPECT_EQ(order[11], "8Б Ёжиков Юрий");
    EXPECT_EQ(order[13], "8Б Яковлева Яна");

    // Попов's two files are one student; the edited record is the second of
    // its file, the broken one before it counted.
    const GradebookRow &popov = *std::find_if(report.gradebook.rows.begin(), report.gradebook.rows.end(),
                                              [](const GradebookRow &r) { return r.name() == "Попов Богдан"; });
    EXPECT_TRUE(popov.severalFiles);
    const std::string place = shownPath("8А/попов богдан .txt, запись 2");
    EXPECT_EQ(attemptPlace(*popov.tests[0].notCounted[0]), place);

    std::ostringstream text, html;
    printGradebook(text, report);
    writeHtml(html, report);
    EXPECT_NE(text.str().find("не учтена, не сходится: " + place), std::string::npos)
        << text.str();
    EXPECT_TRUE(html.str().find("<h2>Журнал</h2>") < html.str().find("<table class=\"records"));
}

TEST_F(ClassesTest, FiguresPerClassAndForAllAgreeWithTheReference)
{
    const Summary summary = summarize({});
    const Report all = makeReport(summary);
    expectFigures(ofClass(all.variants, ""), School);
    expectFigures(ofClass(all.classVariants, "8А"), AllAttempts8A);
    ReportOptions firstOnly;
    firstOnly.firstAttempts = true;
    expectFigures(ofClass(makeReport(summary, firstOnly).classVariants, "8А"), FirstAttempts8A);

    // Remarks by their thresholds: a question nearly all got right, wrong
    // once, is too easy and tells little, but its key is not in doubt.
    const VariantAnalysis &school = ofClass(all.variants, "");
    const char *remarks[] = {"слишком лёгкий; слабо различает", "", "", "", "", "", "", "", "слабо различает",
                             "проверьте ключ"};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(remarksText(school.questions[k - 1].remarks), remarks[k - 1]) << k;
    EXPECT_EQ(reliabilityNote(school), "");
    EXPECT_NE(reliabilityNote(ofClass(all.classVariants, "8А")).find("±1,4 верных"), std::string::npos);
}

// The records tied at a cut share it: the figures stay whatever the files
// are called, though the tied students now come in the reverse order.
TEST_F(ClassesTest, TheUpperLowerIndexDoesNotDependOnFileNames)
{
    for (const char *from : {"Васильев Глеб", "Григорьева Дарья", "Дмитриев Егор", "Козлов Лев", "Сидорова Алёна"}) {
        const std::string name(from);
        fs::rename(utf8Path("8А/" + name + ".txt"), utf8Path("8А/Я" + name + ".txt"));
    }
    fs::rename(utf8Path("8Б/Яковлева Яна.txt"), utf8Path("8Б/Аякова Яна.txt"));
    const Summary summary = summarize({"."});
    const Report report = makeReport(summary);
    expectFigures(ofClass(report.variants, ""), School);
    expectFigures(ofClass(report.classVariants, "8А"), AllAttempts8A);
}

TEST_F(ClassesTest, TheClassListIsHeldAgainstItsClassPerTest)
{
    const Summary summary = summarize({});
    ReportOptions options;
    options.classLists.push_back(
        readClassList("Класс: 8А\r\nАлексеев Антон\r\n  сидорова алена \r\nПЕТРОВ ПЕТР\r\nНовиков Олег\r\n"));
    options.classLists.push_back(readClassList(utf8ToCp1251("Ежиков Юрий\r\n"), "8Б"));
    const Report report = makeReport(summary, options);
    ASSERT_EQ(report.classLists.size(), 2u);
    const ClassListCheck &a = report.classLists[0];
    EXPECT_EQ(a.className, "8А");
    EXPECT_EQ(a.listed, 4u);
    EXPECT_EQ(a.withoutRecord, std::vector<std::string>{"Новиков Олег"});
    ASSERT_EQ(a.missing.size(), 2u);
    EXPECT_EQ(a.missing[0].test->name, "test20");
    EXPECT_EQ(a.missing[0].names, (std::vector<std::string>{"Алексеев Антон", "сидорова алена"}))
        << "one with no record at all is not named again for each test";
    EXPECT_EQ(a.missing[1].names, std::vector<std::string>{});
    EXPECT_EQ(a.offList.size(), 8u) << "8А's other students, none of 8Б";
    const ClassListCheck &b = report.classLists[1];
    EXPECT_EQ(b.className, "8Б");
    EXPECT_EQ(b.withoutRecord, std::vector<std::string>{});
    EXPECT_EQ(b.offList, (std::vector<std::string>{"Иванов Иван", "Яковлева Яна"}));

    std::ostringstream text, page;
    printClassLists(text, report);
    EXPECT_NE(text.str().find("Список класса 8А: в списке 4, нет записей — 1, не из списка — 8\n"), std::string::npos)
        << text.str();
    writeHtml(page, report);
#ifndef _WIN32 // under Wine, tests/windows reads the .exe's workbook back
    ASSERT_TRUE(writeXlsx("lists.xlsx", report));
    const auto sheet = WorkbookFile("lists.xlsx").cells("Списки классов");
#endif
    // Each kind of line, as the terminal, the page and the workbook give it.
    const struct
    {
        const char *className, *name, *what;
    } lines[] = {
        {"8А", "Новиков Олег", "нет записей"},
        {"8А", "Алексеев Антон", "нет записи test20"},
        {"8А", "Борисова Вера", "нет в списке"},
        {"8Б", "Яковлева Яна", "нет в списке"},
    };
    for (const auto &l : lines) {
        SCOPED_TRACE(std::string(l.className) + " " + l.name + ": " + l.what);
        const std::string line = std::string(l.what) + ": " + l.name;
        EXPECT_NE(text.str().find("  " + line + "\n"), std::string::npos) << text.str();
        EXPECT_NE(page.str().find("<li>" + line + "</li>"), std::string::npos);
#ifndef _WIN32
        bool inWorkbook = false;
        for (int row = 2; sheet.count(cellReference(0, row)); ++row)
            inWorkbook |= sheet.at(cellReference(0, row)).value == l.className
                          && sheet.at(cellReference(1, row)).value == l.name
                          && sheet.at(cellReference(2, row)).value == l.what;
        EXPECT_TRUE(inWorkbook);
#endif
    }
}

// Of a student's runs of a test, the first, the latest and the best: the
// most right, and of runs equally good the earliest.
TEST(Gradebook, TheBestAttemptIsTheEarliestOfTheMostRight)
{
    const struct
    {
        std::vector<int> rights; // in the order written
        int first, latest, best; // their record numbers in the file
    } cases[] = {
        {{5, 7, 7}, 1, 3, 2},
        {{7, 5, 7}, 1, 3, 1},
        {{6, 6, 6}, 1, 3, 1},
        {{3, 8, 9, 9, 2}, 1, 5, 3},
    };
    for (const auto &c : cases) {
        const ScratchDirectory scratch;
        for (int right : c.rights)
            ASSERT_FALSE(appendToResultsFile("Ученик", recordLinesOf(recordOf(std::string(right, '1') + std::string(10 - right, '0')))));
        const Summary summary = summarize({});
        const Report report = makeReport(summary);
        ASSERT_EQ(report.gradebook.rows.size(), 1u);
        const TestAttempts &t = report.gradebook.rows[0].tests.at(0);
        const auto number = [](const StudentRecord *r) { return r ? static_cast<int>(r->number()) : 0; };
        SCOPED_TRACE(::testing::PrintToString(c.rights));
        EXPECT_EQ(number(t.first), c.first);
        EXPECT_EQ(number(t.latest), c.latest);
        EXPECT_EQ(number(t.best), c.best);
    }
}

// Even with --wide a table's cell keeps to 120 characters, ending in "…":
// here a class whose folder has a long name.
TEST(TextTable, CutsACellAt120Characters)
{
    const ScratchDirectory scratch;
    const std::string className = "8А " + std::string(127, 'x');
    fs::create_directories(utf8Path(className));
    writeFile(className + "/Ученик.txt", encodeRecord(recordLinesOf(recordOf("1100000000"))));
    const Summary summary = summarize({"."});
    std::ostringstream table;
    printTable(table, makeReport(summary), true);
    const std::string shown = std::string(firstCharacters(className, 119)) + "…";
    EXPECT_NE(table.str().find(shown + " "), std::string::npos) << table.str();
    EXPECT_EQ(table.str().find(className.substr(0, 121)), std::string::npos);
}

// Within 80 columns, a name too long for its column is read whole on a line
// of its own, once, its rows going on below in the same columns as every
// other; only a name longer than the line itself is cut, at the console's
// edge.
TEST(TextTable, ALongNameIsReadWholeAndItsRowStaysInItsColumns)
{
    const ScratchDirectory scratch;
    fs::create_directories(utf8Path("8А"));
    const std::string usual = "Константинопольский Александр", longest = std::string(76, 'W');
    for (const std::string &name : {usual, longest, std::string("Иванов Пётр")})
        writeFile("8А/" + name + ".txt", encodeRecord(recordLinesOf(recordOf("1100000000")))
                                             + encodeRecord(checkedRecordLines(Test20, 1, questionsUpTo(15))));
    const Summary summary = summarize({"."});
    const Report report = makeReport(summary);
    const struct
    {
        const char *table;
        void (*print)(std::ostream &, const Report &, bool);
    } tables[] = {{"the gradebook", printGradebook}, {"the records", printTable}};
    const auto place = [](const std::string &line, std::string_view text) {
        const std::size_t at = line.find(text);
        return at == std::string::npos ? std::string::npos : characterCount(std::string_view(line).substr(0, at));
    };
    for (const auto &[name, print] : tables) {
        SCOPED_TRACE(name);
        std::ostringstream out;
        print(out, report, false);
        std::istringstream lines(out.str());
        std::size_t testColumn = std::string::npos, rows = 0, usualWhole = 0;
        bool longestCut = false;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(characterCount(line), 80u) << line;
            if (testColumn == std::string::npos)
                testColumn = place(line, "Тест");
            for (const char *test : {"test10", "test20"})
                if (place(line, test) != std::string::npos) {
                    ++rows;
                    EXPECT_EQ(place(line, test), testColumn) << line;
                }
            usualWhole += line.ends_with("8А     " + usual);
            longestCut = longestCut || (line.ends_with("W…") && characterCount(line) == 80);
        }
        EXPECT_NE(testColumn, std::string::npos) << out.str();
        EXPECT_EQ(rows, 6u) << out.str();
        EXPECT_EQ(usualWhole, 1u) << out.str();
        EXPECT_TRUE(longestCut) << out.str();
    }
}

TEST(RussianOrder, NamesSortAsInTheAlphabet)
{
    // ё sorts as е, and only names otherwise equal are told apart by it: "ежов" precedes "Ёлкин"
    // because ж precedes л, yet "Елкин" precedes "Ёлкин". Digits compare as whole numbers, so 8
    // comes before 10.
    const struct
    {
        const char *a, *b;
        bool less;
    } cases[] = {
        {"Ёлкин", "Жуков", true},   {"Яковлев", "Ёлкин", false}, {"ежов", "Ёлкин", true},
        {"Елкин", "Ёлкин", true},   {"Ёлкин", "Елкин", false},   {"иванов", "Иванова", true},
        {"8Б", "10А", true},        {"10А", "8Б", false},        {"Ivanov", "Иванов", true},
        {" Петров ", "петров", true}, // equal but for blanks and case: by their own characters
    };
    for (const auto &c : cases)
        EXPECT_EQ(russianLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    EXPECT_EQ(foldedName("  ПЁТР Сидоров "), "петр сидоров");
}

// Every capital of the Russian alphabet folded, whatever else the name holds.
TEST(RussianOrder, FoldsEveryLetterWhateverTheText)
{
    // The capitals are split after П because UTF-8 does so for the small letters: п is still led
    // by the byte D0, р already by D1, so folding Р changes both bytes. In the broken name, D0
    // would begin a two-byte letter, but the text ends there.
    const struct
    {
        const char *name, *folded;
    } cases[] = {
        {"АБВГДЕЁЖЗИЙКЛМНОП", "абвгдеежзийклмноп"},
        {"РСТУФХЦЧШЩЪЫЬЭЮЯ", "рстуфхцчшщъыьэюя"},
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "абвгдеежзийклмнопрстуфхцчшщъыьэюя"},
        {"\tIVANOV Zoë\t ", "ivanov zoë"},    // two-byte Latin letters stay
        {"Ёлкин 日本", "елкин 日本"},           // with three-byte characters
        {"Ёлкин \xFF\xD0", "елкин \uFFFD\uFFFD"}, // bytes that start no character
        {" \t ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(foldedName(c.name), c.folded) << c.name;
}

// The reasons a teacher meets most, in Russian words with the system's code.
TEST(SystemErrors, AreGivenInRussianWords)
{
    // The protocol error stands for those without words of their own, which get the general text.
    // The code follows in each case, so a missing file, code 2, ends in "(код 2)".
    const struct
    {
        std::error_code error;
        const char *text;
    } cases[] = {
        {std::make_error_code(std::errc::no_such_file_or_directory), "нет такого файла или папки"},
        {std::make_error_code(std::errc::permission_denied), "нет доступа"},
        {std::make_error_code(std::errc::is_a_directory), "это папка"},
        {std::make_error_code(std::errc::no_space_on_device), "на диске нет места"},
        {std::make_error_code(std::errc::protocol_error), "системная ошибка"},
#ifdef _WIN32
        {std::error_code(5, std::system_category()), "нет доступа"},   // ERROR_ACCESS_DENIED
        {std::error_code(112, std::system_category()), "на диске нет места"}, // ERROR_DISK_FULL
#endif
    };
    for (const auto &c : cases)
        EXPECT_EQ(systemErrorText(c.error), std::string(c.text) + " (код " + std::to_string(c.error.value()) + ")");
}

#ifndef _WIN32

TEST_F(ClassesTest, TheCommandKeepsTo80ColumnsAndToTheClassAsked)
{
    writeFile("-x.txt", encodeRecord(recordLinesOf(recordOf("1100000000"))));
    int status = -1;
    const std::string table = runTestResults(".", status);
    EXPECT_EQ(status, 1) << "the edited and the broken record";
    std::istringstream lines(table);
    std::size_t widest = 0;
    for (std::string line; std::getline(lines, line);)
        widest = std::max(widest, characterCount(line));
    EXPECT_LE(widest, 80u) << table;
    EXPECT_EQ(table.find("+++++++++-"), std::string::npos) << "the marks left to --wide";
    EXPECT_NE(runTestResults("--wide .", status).find("+++++++++-"), std::string::npos);

    const std::string onlyB = runTestResults("--class 8б .", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(onlyB.find("Алексеев"), std::string::npos);
    EXPECT_NE(onlyB.find("Яковлева Яна"), std::string::npos);

    runTestResults("--class 8Я .", status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(readFile("errors.log").find("нет файлов результатов класса «8Я»"), std::string::npos);

    writeFile("8Б.txt", "Ежиков Юрий\r\nНовикова Ольга\r\n");
    EXPECT_NE(runTestResults("--class 8Б --roster 8Б=8Б.txt .", status).find("  нет записей: Новикова Ольга\n"),
              std::string::npos);

    // A file named like an option is named whole, and read after "--".
    runTestResults("-x.txt", status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(readFile("errors.log").find("неизвестный параметр «-x.txt»"), std::string::npos) << readFile("errors.log");
    EXPECT_NE(runTestResults("-- -x.txt", status).find("-x  "), std::string::npos);
    EXPECT_EQ(status, 0);
}

#endif

} // namespace
