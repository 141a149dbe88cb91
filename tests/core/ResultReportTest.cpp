// The report's lines and their bytes in the results file.

#include "text/Cp1251.h"
#include "text/Utf8.h"
#include "support/Cp1251Reference.h"
#include "support/Files.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"
#include "content/BuiltInTests.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultReport, SevenRightOfTenIsByteExact)
{
    TestRun run(Test10);
    checkedRun(run, 2, questionsUpTo(7));
    const ResultReport report = buildReport(run);
    // Seven lines come before the question lines, so ten questions make 17 and question k stands
    // at index k + 6. The size is asserted first because the indexing below relies on it.
    ASSERT_EQ(report.size(), 17u);
    EXPECT_EQ(report[0], "Вариант 2");
    EXPECT_EQ(report[1], "Неправильных ответов: 3");
    EXPECT_EQ(report[2], "Правильных ответов: 7");
    // Seven right of ten falls in the band from 6 to 8, which gives "4".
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
    TestRun run(Test20);
    checkedRun(run, 1, right);
    const ResultReport report = buildReport(run);
    ASSERT_EQ(report.size(), 27u);
    // By the same offset, question 11 is at index 17 and question 18 at index 24; these are the
    // two answered wrongly, hence the minus.
    EXPECT_EQ(report[17], "Одинадцатый вопрос: -");
    EXPECT_EQ(report[24], "Весемнадцатый вопрос: -");
    EXPECT_EQ(encodeRecord(report), readFile(TEST_DATA_DIR "/test20-variant1-all-but-11-and-18.txt"));
}

TEST(ResultReport, NoReportBeforeTheCheck)
{
    TestRun run(Test10);
    run.begin();
    // Beginning a run is not enough: until it is checked, the report has no lines at all.
    EXPECT_TRUE(buildReport(run).empty());
}

// Every byte the code page assigns, each way, against the C library's table.
TEST(Cp1251, AgreesWithTheReferenceOnEveryByte)
{
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) // unassigned
            continue;
        const std::string byte(1, static_cast<char>(b));
        const std::string character = referenceUtf8(byte);
        EXPECT_EQ(cp1251ToUtf8(byte), character) << "byte " << b;
        EXPECT_EQ(utf8ToCp1251(character), byte) << "byte " << b;
    }
    EXPECT_EQ(cp1251ToUtf8("\x98"), "\uFFFD");
    // Each of the two characters outside the code page becomes one question mark, whatever its
    // length in UTF-8, and so does the stray byte.
    EXPECT_EQ(utf8ToCp1251("日本 \xFF"), "?? ?"); // not in the code page; not UTF-8
}

TEST(Cp1251, CutsByCharactersNeverInsideOne)
{
    EXPECT_EQ(firstCharacters("Вариант", 3), "Вар");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
    // The emoji takes four bytes but counts as one character, so a limit of 2 keeps five bytes.
    EXPECT_EQ(firstCharacters("a😀b", 2), "a😀");
}

} // namespace
