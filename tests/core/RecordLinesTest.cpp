// A record's lines and their bytes in the results file.

#include "text/Cp1251.h"
#include "text/Utf8.h"
#include "support/Cp1251Reference.h"
#include "support/ExpectedRecord.h"
#include "support/Files.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"
#include "content/BuiltInTests.h"

#include <gtest/gtest.h>

namespace {

// A record's bytes, against records written out independently: the
// record prefixes of questions 11 and 18 are spelled as the file has them.
TEST(RecordLines, RecordsAreByteExact)
{
    std::set<int> allBut11And18 = questionsUpTo(20);
    allBut11And18.erase(11);
    allBut11And18.erase(18);
    const struct { const TestDefinition &test; int variant; std::set<int> right; const char *fixture; } cases[] = {
        {Test10, 2, questionsUpTo(7), TEST_DATA_DIR "/test10-variant2-seven-right.txt"},
        {Test20, 1, allBut11And18, TEST_DATA_DIR "/test20-variant1-all-but-11-and-18.txt"},
    };
    for (const auto &c : cases) {
        const RecordLines lines = checkedRecordLines(c.test, c.variant, c.right);
        EXPECT_EQ(lines.size(), std::size_t(RecordLayout::lineCount(c.test.questionCount()))) << c.fixture;
        EXPECT_EQ(encodeRecord(lines), readFile(c.fixture)) << c.fixture;
    }
}

// A teacher's own test's record names the test, and numbers its question
// lines with digits up to the largest test.
TEST(RecordLines, OwnTestRecordsNameTheirTest)
{
    const struct { int questions; std::string variant; std::string grade; } cases[] = {
        {1, "Вариант 1", "5"},
        {12, "Осень", "хорошо"},
        {RecordLayout::MaxOwnQuestionCount, "Весна «B»", "2"},
    };
    for (const auto &c : cases) {
        ResultRecord record{c.variant, 0, 0, c.grade, {}, "Дроби, 6 «Б» класс", "0123456789abcdef"};
        for (int k = 1; k <= c.questions; ++k) {
            record.marks.push_back(k % 3 != 1);
            ++(k % 3 != 1 ? record.rightCount : record.wrongCount);
        }
        const RecordLines lines = recordLinesOf(record);
        EXPECT_EQ(lines.size(), std::size_t(RecordLayout::lineCount(record))) << c.questions;
        EXPECT_EQ(encodeRecord(lines), expectedOwnRecord(record.testTitle, record.testFingerprint, c.variant,
                                                          record.marks, c.grade))
            << c.questions;
    }
}

TEST(RecordLines, NoLinesBeforeTheCheck)
{
    TestRun run(Test10);
    run.begin();
    EXPECT_TRUE(recordLinesOf(run).empty());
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
    EXPECT_EQ(utf8ToCp1251("日本 \xFF"), "?? ?"); // not in the code page; not UTF-8
}

TEST(Utf8, CutsByCharactersNeverInsideOne)
{
    EXPECT_EQ(firstCharacters("Вариант", 3), "Вар");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
    EXPECT_EQ(firstCharacters("a😀b", 2), "a😀");
}

// Counted eight bytes at a time, the rest one by one: every length and
// every place of a character among the eight.
TEST(Utf8, CountsCharactersOfEveryLength)
{
    const std::string_view characters[] = {"a", "ё", "№", "😀"};
    std::string text;
    for (std::size_t n = 0; n < 40; ++n) {
        EXPECT_EQ(characterCount(text), utf8Characters(text).size()) << text;
        text += characters[(n * 7 + n / 5) % std::size(characters)];
    }
}

} // namespace
