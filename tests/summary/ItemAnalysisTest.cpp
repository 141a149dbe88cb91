// The item analysis against figures worked out independently: a class of
// twelve runs of test10, variant 1, whose KR-20, SEM, item-rest correlations
// and 27 % indices were computed with R (psych::alpha for the correlations,
// the KR-20 formula over all ten questions), written here to two decimals.

#include "BuiltInTests.h"
#include "Files.h"
#include "ItemAnalysis.h"
#include "Reports.h"
#include "ResultsFile.h"
#include "ScratchDirectory.h"
#include "Students.h"
#include "Cp1251.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>

namespace {

// One run a row, question 1 to 10: everyone got question 1 right, and
// question 10 goes the wrong way round.
const char *const ClassMarks[] = {
    "1111111111", "1111111110", "1111111100", "1111110100", "1110111010", "1101101100",
    "1110010001", "1011001001", "1100100001", "1010000001", "1000000001", "1000000000",
};

ResultRecord recordOf(std::string_view marks)
{
    ResultRecord record{"Вариант 1", 0, 0, {}, {}};
    for (char mark : marks)
        record.marks.push_back(mark == '1');
    record.rightCount = static_cast<int>(std::count(record.marks.begin(), record.marks.end(), true));
    record.wrongCount = 10 - record.rightCount;
    record.grade = std::string(Test10.gradeFor(record.rightCount));
    return record;
}

class ItemAnalysisTest : public ::testing::Test
{
protected:
    // Each run in a student's file of its own, as the programs write them.
    void writeClass(const std::vector<std::string> &marks)
    {
        for (std::size_t i = 0; i < marks.size(); ++i)
            ASSERT_FALSE(appendToResultsFile("Ученик " + std::to_string(i + 1), reportLines(recordOf(marks[i]))));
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
    EXPECT_EQ(figure(a.mean), "5.58");
    EXPECT_EQ(figure(a.sd), "2.78");
    EXPECT_EQ(figure(a.kr20), "0.78");
    EXPECT_EQ(figure(a.sem), "1.31");
    EXPECT_EQ(a.grades, (std::array<int, 4>{2, 4, 3, 3}));

    const char *facility[] = {"1.00", "0.67", "0.67", "0.50", "0.58", "0.50", "0.50", "0.42", "0.25", "0.50"};
    const char *discrimination[] = {"—", "0.66", "0.49", "0.61", "0.66", "0.69", "0.61", "0.67", "0.56", "-0.44"};
    const char *upperLower[] = {"0.00", "1.00", "0.67", "1.00", "1.00", "1.00", "1.00", "1.00", "0.67", "-0.33"};
    for (int k = 1; k <= 10; ++k) {
        const QuestionFigures &q = a.questions[k - 1];
        EXPECT_EQ(figure(q.facility), facility[k - 1]) << k;
        EXPECT_EQ(figure(q.discrimination), discrimination[k - 1]) << k;
        EXPECT_EQ(figure(q.upperLower), upperLower[k - 1]) << k;
    }
    EXPECT_EQ(a.questions[0].remark, "слишком лёгкий");
    EXPECT_EQ(a.questions[9].remark, "сильные ошибаются чаще слабых: проверьте ключ и формулировку");
    EXPECT_EQ(a.questions[4].remark, "");

    // The same figures in the text, the items CSV and the page.
    const Summary summary = summarize({});
    std::ostringstream text, items, html;
    printQuestionResults(text, summary);
    writeItemsCsv(items, summary);
    writeHtml(html, summary);
    EXPECT_NE(text.str().find("KR-20 0.78, SEM 1.31"), std::string::npos) << text.str();
    EXPECT_TRUE(items.str().starts_with(
        "\xEF\xBB\xBFТест,Вариант,Вопрос,Записей,Доля верных,Дискриминация,Индекс 27%,Замечание\r\n"));
    EXPECT_NE(items.str().find("\r\ntest10,Вариант 1,1,12,1.00,,0.00,слишком лёгкий\r\n"), std::string::npos);
    EXPECT_NE(items.str().find("\r\ntest10,Вариант 1,10,12,0.50,-0.44,-0.33,"), std::string::npos);
    EXPECT_NE(html.str().find("KR-20 0.78, SEM 1.31"), std::string::npos);
    EXPECT_NE(html.str().find("<td class=\"number\">-0.44</td>"), std::string::npos);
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
        EXPECT_EQ(figure(a.sd), c.sd);
        EXPECT_EQ(figure(a.kr20), c.kr20);
        EXPECT_EQ(figure(a.questions[1].discrimination), c.discriminationOf2);
        std::ostringstream text;
        printQuestionResults(text, summary);
        EXPECT_EQ(text.str().find("KR-20") != std::string::npos && text.str().find("SEM") != std::string::npos,
                  a.enoughRecords())
            << text.str();
        if (!a.enoughRecords()) {
            EXPECT_NE(text.str().find("от 10 записей"), std::string::npos);
        }
    }
}

// Runs grouped by student, names a letter or two apart reported, and the
// class list beside the runs.
TEST(Students, GroupedComparedAndListed)
{
    ScratchDirectory scratch;
    for (const char *name : {"Мария Иванова", "мария иванова ", "Маия Иванова", "Олег", "Олга", "Пётр Сидоров",
                             "Ученик 3", "Ученик 8"})
        ASSERT_FALSE(appendToResultsFile(name, reportLines(recordOf(ClassMarks[std::strlen(name) % 12]))));
    ASSERT_FALSE(appendToResultsFile("Пётр Сидоров", reportLines(recordOf(ClassMarks[11]))));
    const std::string roster = "\xEF\xBB\xBFМария Иванова\r\n  ПЁТР СИДОРОВ\r\n\r\nАнна Кузнецова\r\n";
    const struct { const char *name; std::string rosterBytes; } encodings[] = {
        {"UTF-8", roster}, {"Windows-1251", utf8ToCp1251(roster.substr(3))}};
    for (const auto &encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        const Summary summary = summarize({});
        const ClassView view = classView(summary, readRoster(encoding.rosterBytes));
        std::map<std::string, std::size_t> runsOf;
        for (const StudentRuns &s : view.students)
            runsOf[comparableName(s.name)] = s.runs.size();
        EXPECT_EQ(runsOf["мария иванова"], 2u) << "case and blanks round the name do not count";
        EXPECT_EQ(runsOf["пётр сидоров"], 2u);
        const StudentRuns &petr = *std::find_if(view.students.begin(), view.students.end(),
                                                [](const StudentRuns &s) { return s.name == "Пётр Сидоров"; });
        EXPECT_EQ(petr.latest, 1u);
        EXPECT_EQ(petr.runs[petr.best]->rightCount, std::max(petr.runs[0]->rightCount, 1));
        // "Олег" and "Олга" are too short to be taken for one student, and
        // numbered names are different students.
        ASSERT_EQ(view.maybeSame.size(), 1u);
        EXPECT_EQ(comparableName(view.maybeSame[0].first) + " / " + comparableName(view.maybeSame[0].second),
                  "маия иванова / мария иванова");
        EXPECT_EQ(view.withoutRecord, std::vector<std::string>{"Анна Кузнецова"});
        EXPECT_EQ(view.offRoster.size(), 5u); // Маия Иванова, Олег, Олга, the two numbered
    }
}

#if defined(HAVE_XLSX) && !defined(_WIN32) // under Wine, tests/windows reads the .exe's workbook back
// The workbook read back from its sheets' XML: three sheets with frozen
// headers, the figures as numbers, the questions to look at coloured.
TEST_F(ItemAnalysisTest, TheWorkbookHoldsTheSameFigures)
{
    writeClass(classMarks());
    const Summary summary = summarize({});
    ASSERT_TRUE(writeXlsx("../class.xlsx", summary, classView(summary, {})));
    const auto part = [](const char *name) {
        std::string xml;
        if (FILE *pipe = ::popen(("unzip -p ../class.xlsx " + std::string(name)).c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                xml.append(buffer, n);
            ::pclose(pipe);
        }
        return xml;
    };
    const std::string workbook = part("xl/workbook.xml");
    for (const char *sheet : {"Записи", "Вопросы", "Ученики"})
        EXPECT_NE(workbook.find("name=\"" + std::string(sheet) + "\""), std::string::npos) << sheet;
    const std::string questions = part("xl/worksheets/sheet2.xml");
    EXPECT_NE(questions.find("ySplit=\"1\""), std::string::npos) << "the header row frozen";
    EXPECT_NE(questions.find("<v>-0.4398"), std::string::npos) << "question 10's discrimination, as a number";
    EXPECT_NE(questions.find("<v>0.4166"), std::string::npos) << "question 8's share right";
    EXPECT_NE(part("xl/styles.xml").find("FFFFF0C0"), std::string::npos) << "the flag colour";
    // The texts stand in their cells: the rows went out as they were written.
    EXPECT_NE(questions.find("слишком лёгкий"), std::string::npos);
    EXPECT_NE(part("xl/worksheets/sheet3.xml").find("Ученик 12"), std::string::npos) << "the students' sheet";
    EXPECT_NE(part("xl/worksheets/sheet1.xml").find("<col "), std::string::npos) << "the columns sized";
    std::filesystem::remove("../class.xlsx");
}
#endif

} // namespace
