// The report's lines and their bytes in the results file.

#include "Cp1251.h"
#include "ResultsFile.h"
#include "RunDriver.h"
#include "Test10.h"
#include "Test20.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ResultReport, SevenRightOfTenIsByteExact)
{
    TestRun run(test10Definition());
    checkedRun(run, 2, questionsUpTo(7));
    const ResultReport report = buildReport(run);
    ASSERT_EQ(report.size(), 17u);
    EXPECT_EQ(report[0], "Вариант 2");
    EXPECT_EQ(report[1], "Неправильных ответов: 3");
    EXPECT_EQ(report[2], "Правильных ответов: 7");
    EXPECT_EQ(report[3], "Оценка: 4");
    EXPECT_EQ(report[4], "");
    EXPECT_EQ(report[5], "");
    EXPECT_EQ(report[16], "Десятый вопрос: -");
    EXPECT_EQ(encodeRecord(report), readFile(TEST_DATA_DIR "/test10-variant2-seven-right.txt"));
}

TEST(ResultReport, TwentyQuestionRecordIsByteExact)
{
    std::set<int> right = questionsUpTo(20);
    right.erase(11);
    right.erase(18);
    TestRun run(test20Definition());
    checkedRun(run, 1, right);
    const ResultReport report = buildReport(run);
    ASSERT_EQ(report.size(), 27u);
    EXPECT_EQ(report[17], "Одинадцатый вопрос: -");
    EXPECT_EQ(report[24], "Весемнадцатый вопрос: -");
    EXPECT_EQ(encodeRecord(report), readFile(TEST_DATA_DIR "/test20-variant1-all-but-11-and-18.txt"));
}

TEST(ResultReport, NoReportBeforeTheCheck)
{
    TestRun run(test10Definition());
    run.begin();
    EXPECT_TRUE(buildReport(run).empty());
}

TEST(Cp1251, RoundTripsEveryAssignedByte)
{
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98)
            bytes += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(bytes)), bytes);
    EXPECT_EQ(utf8ToCp1251("Ёё №"), "\xA8\xB8 \xB9");
    EXPECT_EQ(utf8ToCp1251("日本 \xFF"), "?? ?"); // not in the code page; not UTF-8
}

TEST(Cp1251, CutsByCharactersNeverInsideOne)
{
    EXPECT_EQ(firstCharacters("Вариант", 3), "Вар");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
    EXPECT_EQ(firstCharacters("a😀b", 2), "a😀");
}

} // namespace
