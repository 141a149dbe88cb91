// Three classes and their lists, as a teacher keeps them: what the class
// lists, the "same student?" hint and the gradebook say, held against the
// lines every one of them should be. 8А sat test10 only, 9В both tests;
// 8Б's Иванов edited his only record by hand; 9В's Жуков wrote his name
// the other way round on a retake; Петров's retake was cut off.

#include "analysis/ClassLists.h"
#include "analysis/Report.h"
#include "record/ResultsFile.h"
#include "reports/Reports.h"
#include "support/Files.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"
#include "support/Test10Records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string test10(const char *marks)
{
    return encodeRecord(recordLinesOf(recordOf(marks)));
}

std::string test20(int right)
{
    return encodeRecord(checkedRecordLines(Test20, 1, questionsUpTo(right)));
}

class ClassListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *folder : {"results/8А", "results/8Б", "results/9В", "lists"})
            fs::create_directories(utf8Path(folder));
        writeFile("results/8А/Егор Волков.txt", test10("1111100000"));
        writeFile("results/8А/Ульяна Ершова.txt", test10("1111111000"));
        const std::string retake = test10("1100000000");
        writeFile("results/8А/Петров Пётр.txt", test10("1110000000") + retake.substr(0, retake.size() / 2));
        ResultRecord edited = recordOf("1100000000");
        edited.rightCount = 9;
        edited.wrongCount = 1;
        edited.grade = "5";
        writeFile("results/8Б/Иванов Иван.txt", encodeRecord(recordLinesOf(edited)));
        writeFile("results/8Б/Козлов Лев.txt", test10("1111110000"));
        writeFile("results/8Б/Сидорова Алёна.txt", test10("1111111100"));
        writeFile("results/9В/Ульяна Чернова.txt", test10("1111111110") + test20(15));
        writeFile("results/9В/Жуков Захар.txt", test20(12));
        writeFile("results/9В/Захар Жуков.txt", test20(14));
        writeFile("results/9В/Орлова Анна.txt", test20(18));
        writeFile("lists/8А.txt", "Класс: 8А\r\nВолков Егор\r\nУльяна Ершова\r\nПетров Пётр\r\n");
        writeFile("lists/8Б-список.txt", "Иванов Иван\r\nКозлов Лев\r\nСидорова Алёна\r\n");
        writeFile("lists/9В.txt", "Ульяна Чернова\r\nЖуков Захар\r\nОрлова Анна\r\nМаксимов Илья\r\n");
        writeFile("lists/8А-тест20.txt", "Класс: 8А\r\nТест: test20\r\nВолков Егор\r\nУльяна Ершова\r\nПетров Пётр\r\n");
    }

    // The report of the results, with the lists given as `--roster` takes
    // them ("8Б=lists/8Б-список.txt"), of one class or of all.
    std::string classListsOf(const std::vector<std::string> &rosters, const std::string &onlyClass = {})
    {
        summary = summarize({"results"}, onlyClass);
        ReportOptions options;
        for (const std::string &roster : rosters) {
            const std::size_t equals = roster.find('=');
            const std::string className = equals == std::string::npos ? "" : roster.substr(0, equals);
            std::string refusal;
            const auto list = readClassListFile(utf8Path(roster.substr(equals + 1)), className, refusal);
            EXPECT_TRUE(list) << refusal;
            if (list)
                options.classLists.push_back(*list);
        }
        report.emplace(makeReport(summary, options));
        std::ostringstream out;
        printClassLists(out, *report);
        return out.str();
    }

    ScratchDirectory scratch;
    Summary summary;
    std::optional<Report> report;
};

// Each list held against its own class only, and each line true.
TEST_F(ClassListsTest, EveryLineOfAClassListIsTrue)
{
    const struct
    {
        const char *what;
        std::vector<std::string> rosters;
        std::string onlyClass, lines;
    } cases[] = {
        {"the class from the list's file name, 9В sat both tests",
         {"lists/9В.txt"},
         "",
         "Список класса 9В: в списке 4, нет записей — 1, не из списка — 1\n"
         "  нет записей: Максимов Илья\n"
         "  нет записи test10: Жуков Захар\n"
         "  нет записи test10: Орлова Анна\n"
         "  нет в списке: Захар Жуков\n"},
        {"with a class chosen, that class's list only; a record edited by hand",
         {"lists/8А.txt", "8Б=lists/8Б-список.txt", "lists/9В.txt"},
         "8Б",
         shownPath("Список класса 8Б: в списке 3, нет записей — 0, не из списка — 0\n"
                   "  запись не сходится: Иванов Иван — test10, results/8Б/Иванов Иван.txt, запись 1: в журнале «не учтена»\n")},
        {"8А never sat test20; a name off the list near one on it with no record",
         {"lists/8А.txt"},
         "",
         "Список класса 8А: в списке 3, нет записей — 1, не из списка — 1\n"
         "  нет записей: Волков Егор\n"
         "  нет в списке: Егор Волков — возможно, это «Волков Егор» из списка\n"},
        {"a test line says 8А was given test20",
         {"lists/8А-тест20.txt"},
         "",
         "Список класса 8А: в списке 3, нет записей — 1, не из списка — 1\n"
         "  нет записей: Волков Егор\n"
         "  нет записи test20: Петров Пётр\n"
         "  нет записи test20: Ульяна Ершова\n"
         "  нет в списке: Егор Волков — возможно, это «Волков Егор» из списка\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(classListsOf(c.rosters, c.onlyClass), c.lines);
        std::ostringstream page; // the page gives the same lines
        writeHtml(page, *report);
        std::istringstream lines(c.lines);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("  ")) {
                EXPECT_NE(page.str().find("<li>" + line.substr(2) + "</li>"), std::string::npos) << line;
            }
    }
}

// Names the other way round are one student's perhaps, but only within a
// class: 8А's «Ульяна Ершова» is not 9В's «Ульяна Чернова».
TEST_F(ClassListsTest, TheSameStudentHintStaysWithinAClass)
{
    classListsOf({});
    std::ostringstream out;
    printStudents(out, *report);
    EXPECT_EQ(out.str(), "  9В: «Жуков Захар» и «Захар Жуков»: возможно, один ученик\n");
    EXPECT_TRUE(mayBeOneStudent("Волков Егор", "егор  волкова"));
}

// A retake cut off in the writing counts nowhere, but the gradebook's row
// says there was one, in every output.
TEST_F(ClassListsTest, ACutOffRetakeMarksTheGradebookRow)
{
    classListsOf({});
    const std::string note = shownPath("повреждённая запись: results/8А/Петров Пётр.txt, строка 26 — не учтена, см. проблемы");
    std::ostringstream text, page;
    printGradebook(text, *report, true);
    EXPECT_NE(text.str().find("Петров Пётр     test10        1  «2» 3 "), std::string::npos) << "one attempt counted" << text.str();
    EXPECT_NE(text.str().find("\n      " + note + "\n"), std::string::npos) << text.str();
    writeHtml(page, *report);
    EXPECT_NE(page.str().find("<br><small>" + note + "</small>"), std::string::npos);
    for (const GradebookRow &row : report->gradebook.rows)
        EXPECT_EQ(row.damage != nullptr, row.name() == "Петров Пётр") << row.name();
}

} // namespace
