// Reading records back: what the writer wrote comes back as it was, and a
// damaged file is named by its line without losing the records around it.

#include "text/Cp1251.h"
#include "record/ResultsFile.h"
#include "record/ResultsReader.h"
#include "support/RunDriver.h"
#include "content/BuiltInTests.h"

#include <gtest/gtest.h>

namespace {

// Feeds readResults bytes made by encodeRecord, whole or deliberately damaged, and checks the
// records and problems that come back. Damage is made on the encoded bytes by cutting them,
// putting zeros or stray lines between records, or swapping text with countReplaced and edited.
// Expected line numbers are sums of record lengths: a record of 10 questions takes 17 lines and
// one of 20 takes 27. Searches in the bytes go through utf8ToCp1251 first, since the source text
// is UTF-8 and the file is Windows-1251.
TEST(ResultsReader, ReadsBackWhatWasWritten)
{
    // Covers both tests and both variants, with no right answers, all right, and right ones
    // scattered.
    const std::vector<ResultRecord> written = {
        checkedRecord(Test10, 2, questionsUpTo(7)),
        checkedRecord(Test20, 1, {1, 11, 18, 20}),
        checkedRecord(Test20, 2, questionsUpTo(20)),
        checkedRecord(Test10, 1, {}),
    };
    std::string file;
    for (const ResultRecord &r : written)
        file += encodeRecord(recordLinesOf(r));
    const ResultsFileContents read = readResults(file, builtInQuestionCounts());
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.records.size(), written.size());
    // Lines count from 1, and each record starts right after the one before: here at 1, 18, 45 and
    // 72.
    int line = 1;
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(read.records[i].record, written[i]) << i;
        EXPECT_EQ(read.records[i].firstLine, line);
        line += RecordLayout::lineCount(written[i].questionCount());
    }
}

// The record with its wrong count, one digit, replaced by `text`.
std::string countReplaced(std::string record, const std::string &text)
{
    // The caption must be in the record and the count must be a single digit, because exactly one
    // byte after the caption is replaced. {1, 2} right out of 10 leaves 8 wrong, which fits.
    const std::string caption = utf8ToCp1251(RecordLayout::WrongCountCaption);
    return record.replace(record.find(caption) + caption.size(), 1, text);
}

TEST(ResultsReader, DamageIsNamedByLineAndTheRestIsRead)
{
    // Two right of ten, so the wrong count is the single digit 8 that countReplaced can swap.
    const std::string good10 = encodeRecord(recordLinesOf(checkedRecord(Test10, 1, {1, 2})));
    const std::string good20 = encodeRecord(recordLinesOf(checkedRecord(Test20, 2, {3})));
    const struct
    {
        const char *name;
        std::string bytes;
        std::size_t records;
        // 0 leaves the line unchecked; it does not claim that the problem has no line.
        int problemLine;
        const char *problemStart;
        // 0 leaves the number unchecked. Broken records take a number too: half a record followed
        // by a whole one gives one record, and that record is number 2.
        int lastNumber = 0; // of the last record read, counting those broken before it
    } cases[] = {
        {"half a record, then a whole one", good20.substr(0, good20.size() / 2) + good10, 1, 0, "ожидалась строка", 2},
        {"last record cut inside a line", good10 + good20.substr(0, good20.size() - 5), 1, 17 + 27,
         "запись оборвана", 1},
        {"last record cut at a line end", good10 + good20.substr(0, good20.find(utf8ToCp1251("Третий"))), 1, 17 + 10,
         "запись оборвана"},
        {"a stray line between records", good10 + "заметка учителя\r\n" + good10, 2, 18, "не начало записи", 2},
        {"a count that is no number", countReplaced(good10, "x"), 0, 2, "ожидалась строка"},
        {"plain text, none of it quoted", "hello\nworld\n", 0, 0, "ни одной записи: это не файл результатов"},
        {"UTF-8", "Вариант 1\r\nНеправильных ответов: 3\r\n", 0, 0, "файл записан в UTF-8"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 0, 0, "двоичные данные"},
        {"zeros an interrupted write left between records", good10 + std::string(4096, '\0') + good10, 2, 18,
         "повреждённый участок, 4096 байт"},
        {"zeros in place of a record's end", good20.substr(0, 300) + std::string(100, '\0') + good10, 1, 0,
         "повреждённый участок", 2},
        {"a broken record between whole ones", good10 + countReplaced(good10, "x") + good10, 2, 19, "ожидалась строка",
         3},
        {"saved again as UTF-8", cp1251ToUtf8(good10 + good20), 2, 0,
         "файл записан в UTF-8, а не в Windows-1251: прочитан с переводом"},
        {"empty", "", 0, 0, "файл пуст"},
    };
    for (const auto &c : cases) {
        const ResultsFileContents read = readResults(c.bytes, builtInQuestionCounts());
        EXPECT_EQ(read.records.size(), c.records) << c.name;
        // Every case here has at least one problem, and front() below is undefined on an empty
        // list.
        ASSERT_FALSE(read.problems.empty()) << c.name;
        if (c.problemLine > 0) {
            EXPECT_EQ(read.problems.front().line, c.problemLine) << c.name;
        }
        EXPECT_TRUE(read.problems.front().text.starts_with(c.problemStart)) << c.name << ": "
                                                                            << read.problems.front().text;
        if (c.lastNumber > 0) {
            EXPECT_EQ(read.records.back().number, c.lastNumber) << c.name;
        }
    }
}

// A file broken on every other line names the first of its problems in
// line order and counts the rest, and still keeps the record after them.
TEST(ResultsReader, AHostileFileNamesItsFirstProblemsAndCountsTheRest)
{
    const std::string good10 = encodeRecord(recordLinesOf(checkedRecord(Test10, 1, {1, 2})));
    std::string damaged, broken;
    for (int i = 0; i < 1000; ++i) {
        // The length is explicit because the text starts with a zero byte. Each round adds two
        // lines, a damaged one and a stray "x". The thousand damaged lines are a problem each
        // while the stray ones add a single problem together, hence 1001.
        damaged += std::string("\0\nx\n", 4);
        // Keeps the start of the record up to the right count and spoils the wrong count before
        // it. The capital letter matters: the caption of the wrong count contains the same word in
        // lower case and would otherwise be found first.
        broken += countReplaced(good10.substr(0, good10.find(utf8ToCp1251("Правильных"))), "x");
    }
    const struct
    {
        const char *name;
        std::string bytes;
        std::size_t problems; // in the file
    } cases[] = {
        {"damage on every other line", damaged + good10, 1000 + 1}, // and the stray lines between, named once
        {"a thousand records broken at their second line", broken + good10, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ResultsFileContents read = readResults(c.bytes, builtInQuestionCounts());
        EXPECT_EQ(read.records.size(), 1u);
        // The extra entry is the closing summary, so the list stays bounded however many problems
        // the file has.
        ASSERT_EQ(read.problems.size(), MostProblemsNamed + 1);
        for (std::size_t i = 1; i < MostProblemsNamed; ++i)
            EXPECT_LT(read.problems[i - 1].line, read.problems[i].line) << i;
        EXPECT_EQ(read.problems.back().line, 0);
        // With 100 named, the summaries give 901 and 900 as the rest.
        EXPECT_EQ(read.problems.back().text, "названы первые 100 мест, которые не прочитать; не названо ещё: "
                                                 + std::to_string(c.problems - MostProblemsNamed));
    }
}

// Lines keep the numbers a text editor shows, whatever the damage.
TEST(ResultsReader, DamagedStretchesKeepTheLinesNumberedAsInTheFile)
{
    const std::string good10 = encodeRecord(recordLinesOf(checkedRecord(Test10, 1, {1, 2})));
    const ResultsFileContents read =
        readResults(std::string(10, '\0') + "\r\n" + good10 + std::string(5, '\0') + good10 + std::string(3, '\0'),
                    builtInQuestionCounts());
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].firstLine, 2);
    EXPECT_EQ(read.records[1].firstLine, 19); // after the zeros on its line
    ASSERT_EQ(read.problems.size(), 3u);
    const std::pair<int, std::string> expected[] = {
        {1, "повреждённый участок, 10 байт"}, {19, "повреждённый участок, 5 байт"}, {36, "повреждённый участок, 3 байт"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.problems[i].line, expected[i].first) << i;
        EXPECT_EQ(read.problems[i].text, expected[i].second) << i;
    }
}

// A teacher's own test's record of `questions` questions, every third wrong.
ResultRecord ownRecord(int questions, std::string title = "Дроби", std::string fingerprint = "00ff00ff00ff00ff")
{
    // The grade is fixed and does not follow from the marks. The reader has to hand back what the
    // file says, so the two need not agree.
    ResultRecord record{"Осень", 0, 0, "4", {}, std::move(title), std::move(fingerprint)};
    for (int k = 1; k <= questions; ++k) {
        record.marks.push_back(k % 3 != 0);
        // Uses the same condition as the mark above, so the counts and marks agree: 5 questions
        // give 4 right and 1 wrong, as only the third is wrong.
        ++(k % 3 != 0 ? record.rightCount : record.wrongCount);
    }
    return record;
}

// The record's bytes with `from` replaced by `to`, once.
std::string edited(const ResultRecord &record, const std::string &from, const std::string &to)
{
    // `from` must occur in the record, and its first occurrence is the one replaced. The two texts
    // may differ in length.
    std::string bytes = encodeRecord(recordLinesOf(record));
    const std::string encoded = utf8ToCp1251(from);
    return bytes.replace(bytes.find(encoded), encoded.size(), utf8ToCp1251(to));
}

// An own test's records are read beside the built-in ones, with the same
// damage handling: what cannot be read is named by its line, and reading
// goes on at the next record.
TEST(ResultsReader, OwnTestRecordsAreReadAsBuiltInOnes)
{
    const ResultRecord own5 = ownRecord(5), own200 = ownRecord(RecordLayout::MaxOwnQuestionCount, "Весь курс", "0123456789abcdef");
    const ResultRecord builtIn = checkedRecord(Test10, 1, {1, 2});
    const std::string good5 = encodeRecord(recordLinesOf(own5)), good10 = encodeRecord(recordLinesOf(builtIn));
    // What a hand-edited file should read as: the count says 5 while the marks still hold 4 right
    // ones. The reader must keep both and not recount.
    ResultRecord raised = own5;
    raised.rightCount = 5;
    // Six marks beside counts that still add up to 5, as left by a question line typed in by hand.
    ResultRecord added = own5;
    added.marks.push_back(true);
    const struct
    {
        const char *name;
        std::string bytes;
        std::vector<ResultRecord> records;
        int problemLine = 0;
        const char *problem = nullptr; // the first problem's start; none when there is none
    } cases[] = {
        {"own between built-in ones", good10 + good5 + good10, {builtIn, own5, builtIn}},
        {"200 questions", encodeRecord(recordLinesOf(own200)) + good5, {own200, own5}},
        {"cut inside a question line", good10 + good5.substr(0, good5.size() - 3), {builtIn}, 17 + 14,
         "запись оборвана: файл кончился, а ожидалась строка «Вопрос 5: + или -»"},
        {"cut at a line end", good5.substr(0, good5.find(utf8ToCp1251("Вопрос 4"))), {}, 13,
         "запись оборвана: файл кончился, а ожидалась строка «Вопрос 4: + или -»"},
        {"cut in its title", good10 + good5.substr(0, 4), {builtIn}, 18, "не начало записи"},
        {"counts edited by hand: kept, to disagree", edited(own5, "Правильных ответов: 4", "Правильных ответов: 5") + good10,
         {raised, builtIn}},
        {"a fingerprint edited", edited(own5, "00ff00ff00ff00ff", "00ff00ff00ff00f") + good10, {builtIn}, 2,
         "ожидалась строка «Отпечаток: <16 шестнадцатеричных цифр>», а стоит «Отпечаток: 00ff00ff00ff00f»"},
        {"built-in question lines", edited(own5, "Вопрос 1: ", "Первый вопрос: "), {}, 10,
         "ожидалась строка «Вопрос 1: + или -», а стоит «Первый вопрос: +»"},
        {"a question line added by hand: kept, to disagree", good5 + utf8ToCp1251("Вопрос 6: +\r\n") + good10,
         {added, builtIn}},
        {"saved again as UTF-8", cp1251ToUtf8(good5 + good10), {own5, builtIn}, 0, "файл записан в UTF-8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ResultsFileContents read = readResults(c.bytes, builtInQuestionCounts());
        // Stops the case on a mismatch, since the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(read.records.size(), c.records.size());
        for (std::size_t i = 0; i < c.records.size(); ++i)
            EXPECT_EQ(read.records[i].record, c.records[i]) << i;
        if (!c.problem) {
            // The message is built only when the check fails, so front() is not reached on an
            // empty list.
            EXPECT_TRUE(read.problems.empty()) << read.problems.front().text;
            continue;
        }
        ASSERT_FALSE(read.problems.empty());
        EXPECT_EQ(read.problems.front().line, c.problemLine);
        EXPECT_TRUE(read.problems.front().text.starts_with(c.problem)) << read.problems.front().text;
    }
}

TEST(ResultsReader, LineFeedsWithoutCarriageReturnsAreRead)
{
    std::string bytes = encodeRecord(recordLinesOf(checkedRecord(Test10, 1, {4})));
    // Leaves bare line feeds, as an editor may after saving the file with other line ends.
    std::erase(bytes, '\r');
    const ResultsFileContents read = readResults(bytes, builtInQuestionCounts());
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].record.rightCount, 1);
}

} // namespace
