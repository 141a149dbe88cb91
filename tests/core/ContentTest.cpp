// The two built-in tests: invariants, grades, variant lookup, and the texts
// where look-alike letters or odd blanks make a retyped copy go wrong.

#include "content/BuiltInTests.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every question offers five different answers: the table's own check does
// not look at the texts.
TEST(Content, EveryQuestionOffersFiveDifferentAnswers)
{
    // The loops count variants and options from 1, as the lookups variant(v) and optionText(o)
    // take them, while fields such as lines() are indexed from 0.
    for (const BuiltInTest &builtIn : BuiltInTests)
        for (int v = 1; v <= VariantCount; ++v)
            for (const Question &q : builtIn.definition->variant(v).questions) {
                // A set drops repeats, so two options with the same text leave it at four and the
                // size check below fails, naming the test and the question's heading.
                std::set<std::string_view> distinct;
                for (int o = 1; o <= OptionCount; ++o)
                    distinct.insert(q.optionText(o));
                EXPECT_EQ(distinct.size(), 5u) << builtIn.name << ": " << q.heading;
            }
}

// A record is taken for a program's by its number of question lines.
TEST(Content, ARecordFindsItsProgramByItsQuestionCount)
{
    // The last two rows pin the misses: 15 lies between the two tests' sizes and must not fall to
    // the nearer one, and 0, a record without question lines, must find nothing either.
    const struct { int questionCount; const char *program; } cases[] = {
        {20, "test20"}, {10, "test10"}, {15, nullptr}, {0, nullptr},
    };
    for (const auto &c : cases) {
        const BuiltInTest *found = builtInTestWithQuestions(c.questionCount);
        // Both sides turn a null pointer into an empty string before comparing, so an expected
        // miss compares as equal, and a wrong hit fails with the name it found.
        EXPECT_EQ(found ? found->name : std::string_view(), c.program ? c.program : "") << c.questionCount;
        if (found) {
            EXPECT_EQ(found->definition->questionCount(), c.questionCount);
        }
    }
}

// Each band is probed at its lowest and highest count, so moving a limit by one breaks a row. With
// 20 questions, 0 to 8 right give "2", 9 to 13 "3", 14 to 17 "4" and 18 to 20 "5"; with 10
// questions the bands start at 0, 4, 6 and 9.
TEST(Content, GradeBandEdges)
{
    struct Case { const TestDefinition &test; int count; const char *mark; };
    const Case cases[] = {
        {Test20, 0, "2"},  {Test20, 8, "2"},  {Test20, 9, "3"},
        {Test20, 13, "3"}, {Test20, 14, "4"}, {Test20, 17, "4"},
        {Test20, 18, "5"}, {Test20, 20, "5"},
        {Test10, 0, "2"},  {Test10, 3, "2"},  {Test10, 4, "3"},
        {Test10, 5, "3"},  {Test10, 6, "4"},  {Test10, 8, "4"},
        {Test10, 9, "5"},  {Test10, 10, "5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.test.gradeFor(c.count), c.mark) << c.test.questionCount() << " questions, count " << c.count;
}

// The match is on the whole text: a different first letter case, a blank before or after, the
// prompt to choose a variant, or an empty string gives no position. A found position counts from
// 1, and both built-in tests must answer alike.
TEST(Content, VariantsAreFoundByTheirExactNameOnly)
{
    const struct { const char *text; std::optional<int> position; } cases[] = {
        {"Вариант 1", 1},
        {"Вариант 2", 2},
        {"вариант 1", std::nullopt},
        {"Вариант 1 ", std::nullopt},
        {" Вариант 2", std::nullopt},
        {"Выберите вариант.......", std::nullopt},
        {"", std::nullopt},
        {"Bариант 1", std::nullopt}, // Latin B
    };
    for (const BuiltInTest &builtIn : BuiltInTests)
        for (const auto &c : cases)
            EXPECT_EQ(builtIn.definition->variantNamed(c.text), c.position) << builtIn.name << " '" << c.text << "'";
}

// A question's ordinal has two spellings, one for the details caption and one for the record line.
// For 11 and 18 the two differ on purpose here, and the record's spelling also appears in the
// expected report lines, so neither may be corrected to match the other.
TEST(Content, OrdinalTextsDifferWhereTheyAreWrittenDifferently)
{
    const TestDefinition &test = Test20;
    EXPECT_EQ(test.detailsCaption(11), "Одиннадцатый вопрос:");
    EXPECT_EQ(test.recordPrefix(11), "Одинадцатый вопрос: ");
    EXPECT_EQ(test.detailsCaption(18), "Восемнадцатый вопрос:");
    EXPECT_EQ(test.recordPrefix(18), "Весемнадцатый вопрос: ");
    // The mark is written straight after the prefix, as in "Десятый вопрос: -", so the prefix
    // itself has to bring the separating blank.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(test.recordPrefix(k).back(), ' ') << k;
}

TEST(Content, QuestionEighteenOfTheTwentyQuestionTestHasTwoColumns)
{
    const TestDefinition &test = Test20;
    for (int v = 1; v <= VariantCount; ++v) {
        for (int k = 1; k <= 20; ++k) {
            const Question &q = test.variant(v).question(k);
            // Checked for every question, so a second column that turns up elsewhere fails as
            // surely as one missing from question 18.
            EXPECT_EQ(q.hasTwoColumns(), k == 18) << v << "/" << k;
        }
        const Question &q18 = test.variant(v).question(18);
        EXPECT_EQ(q18.prompt.lines().size(), 6u);
        EXPECT_EQ(q18.secondColumn.lines().size(), 6u);
        EXPECT_EQ(q18.secondColumn.lines()[0], "Предложены команды:");
    }
    // Index 5 is the last of the six prompt lines; the doubled backslashes are C++ escapes for
    // single ones in the path.
    EXPECT_EQ(test.variant(2).question(18).prompt.lines()[5], "D:\\Work\\Office\\text.txt");
}

TEST(Content, TextsKeepLookAlikeLettersBlanksAndQuotes)
{
    const TestDefinition &t20 = Test20;
    const TestDefinition &t10 = Test10;
    // Cyrillic "х" in 8х8, Latin "x" in 2 x 8
    EXPECT_EQ(t20.variant(2).question(6).prompt.lines()[3], "\"Крестики-нолики\" на поле 8\u0445" "8?");
    EXPECT_EQ(t20.variant(1).question(4).optionText(1), "2 x 8 = 16");
    // Cyrillic "С" followed by Latin "D"; Cyrillic "С" in the drive name
    EXPECT_EQ(t20.variant(2).question(9).optionText(3), "\u0421D");
    EXPECT_EQ(t20.variant(1).question(17).prompt.lines()[0], "Файл tetris.com находится на диске \u0421:");
    EXPECT_EQ(t20.variant(1).question(17).optionText(3), "C:\\DAY\\Games\\tetris.com");
    // Latin "c" in "cдавать"
    EXPECT_EQ(t20.variant(2).question(4).optionText(4), "В этом году все 8 классы будут cдавать информатику");
    // Leading, trailing and double blanks
    EXPECT_EQ(t20.variant(2).question(7).prompt.lines()[4], "      (пробел считать символом)");
    EXPECT_EQ(t20.variant(1).question(1).prompt.lines()[0], "Информация хранится в книгах, на ");
    EXPECT_EQ(t10.variant(1).question(2).prompt.lines()[1], "105   162   109 таблицы кодировки ");
    EXPECT_EQ(t10.variant(2).question(1).optionText(3), "в словаре текстового  редактора");
    EXPECT_EQ(t20.variant(2).question(17).optionText(4), "A:\\WWW\\Internet\\ world.com");
    // A doubled quote in the document is one quote character
    EXPECT_EQ(t10.variant(1).question(8).optionText(1), "\"д\" и \"ш\"");
    EXPECT_EQ(t20.variant(2).question(20).optionText(3), "игра \"Тетрис\"");
    // Headings that differ from the ordinals
    EXPECT_EQ(t20.variant(2).question(9).heading, "Девятатый вопрос");
    // The heading is stored text of its own, apart from the caption and record prefix of the same
    // question, and its odd spelling is part of what is expected.
    EXPECT_EQ(t20.variant(2).question(12).heading, "Двенадцатыйтый вопрос");
    EXPECT_EQ(t10.variant(2).question(9).heading, "Девятатый вопрос");
    EXPECT_EQ(t10.variant(2).question(9).prompt.lines()[2],
              "размещается 25 строк по 32 символов в строке? Текст ");
}

} // namespace
