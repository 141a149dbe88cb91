// The built-in tests written out as GIFT and read back: every variant's
// questions, each prompt line, option and right position, the headings and
// the grade bands exactly those of the tables, in lines ended by CR LF.

#include "TestDescription.h"
#include "content/BuiltInTests.h"
#include "gift/BuiltInExport.h"
#include "gift/GiftWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The pieces come without their line ends, and what follows the last one counts as a piece too:
// «а\n\nб» gives «а», an empty piece and «б», and an empty text gives one empty piece. A '\r'
// would stay in its piece. The views point into the caller's text, which has to outlive them.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // For the last piece end is npos, and substr cuts the huge count down to what is left.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

// The prompt's lines, and a two-column prompt's right column after an empty line.
std::vector<std::string_view> promptLines(const Question &question)
{
    std::vector<std::string_view> lines(question.prompt.lines().begin(), question.prompt.lines().end());
    if (question.hasTwoColumns()) {
        // linesOf gives the same empty piece for a blank line in the prompt read back, so the two
        // lists can be compared as they are.
        lines.emplace_back();
        lines.insert(lines.end(), question.secondColumn.lines().begin(), question.secondColumn.lines().end());
    }
    return lines;
}

// The text goes through teacherTestOf, giftText and readGift, and the result is held against the
// definition's own tables, not the converted test, so a loss in the conversion shows as well as
// one in the writing or the reading.
TEST(BuiltInExport, EachBuiltInTestReadsBackAsItsTables)
{
    for (const BuiltInTest &builtIn : BuiltInTests) {
        const TestDefinition &definition = *builtIn.definition;
        const std::string text = giftText(teacherTestOf(definition, builtIn.name));
        const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        std::size_t crlf = 0;
        // Pairs are counted against all '\n': «a\r\nb\n» has one pair and two line ends, so a
        // single bare '\n' makes the counts differ.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++crlf;
        EXPECT_EQ(crlf, lineEnds) << builtIn.name << ": every line ends with CR LF, as Notepad shows it";
        // The second argument is the title of a text that sets none. It differs from the test's
        // name, so the title below matches only if the writer put it into the text.
        const TestReading reading = readGift(text, "другое");
        ASSERT_TRUE(reading.ok()) << builtIn.name << "\n" << describeProblems(reading);
        const TeacherTest &test = reading.test;
        EXPECT_EQ(test.title, builtIn.name);
        // Sizes are asserted before they are relied on for indexing. The definition counts
        // variants and questions from 1, the vectors read back from 0.
        ASSERT_EQ(test.variants.size(), static_cast<std::size_t>(VariantCount)) << builtIn.name;
        for (int v = 1; v <= VariantCount; ++v) {
            const TestVariant &variant = definition.variant(v);
            const TeacherVariant &read = test.variants[static_cast<std::size_t>(v - 1)];
            EXPECT_EQ(read.name, variant.name);
            ASSERT_EQ(read.questions.size(), variant.questions.size()) << builtIn.name << " " << variant.name;
            for (int k = 1; k <= definition.questionCount(); ++k) {
                const Question &question = variant.question(k);
                const TeacherQuestion &got = read.questions[static_cast<std::size_t>(k - 1)];
                const std::string where = std::string(builtIn.name) + " " + std::string(variant.name) + " " + std::to_string(k);
                EXPECT_EQ(got.heading, question.heading) << where;
                EXPECT_EQ(linesOf(got.prompt), promptLines(question)) << where;
                ASSERT_EQ(got.options.size(), static_cast<std::size_t>(OptionCount)) << where;
                for (int o = 1; o <= OptionCount; ++o)
                    EXPECT_EQ(got.optionText(o), question.optionText(o)) << where << " option " << o;
                EXPECT_EQ(got.correctPosition, question.correctPosition) << where;
            }
        }
        ASSERT_EQ(test.gradeBands.size(), definition.gradeBands().size()) << builtIn.name;
        for (std::size_t i = 0; i < test.gradeBands.size(); ++i) {
            EXPECT_EQ(test.gradeBands[i].mark, definition.gradeBands()[i].mark) << builtIn.name;
            EXPECT_EQ(test.gradeBands[i].low, definition.gradeBands()[i].low) << builtIn.name;
            EXPECT_EQ(test.gradeBands[i].high, definition.gradeBands()[i].high) << builtIn.name;
        }
    }
}

// The bands cover 0 and 1, the only counts one question can give; a gap at the bottom or a
// threshold past the number of questions would be refused on reading.
TeacherTest oneQuestion(TeacherQuestion question)
{
    TeacherTest test;
    test.title = "Тест";
    test.gradeBands = {{1, 1, "зачёт"}, {0, 0, "незачёт"}};
    test.variants = {{"Вариант А", {std::move(question)}}};
    return test;
}

// Only the variants' names and their questions are compared, not the title or the bands. A failed
// ASSERT here leaves this helper, not the test that called it.
void expectReadsBack(const TeacherTest &test, const std::string &name)
{
    const std::string text = giftText(test);
    const TestReading reading = readGift(text, "другое");
    ASSERT_TRUE(reading.ok()) << name << "\n" << describeProblems(reading) << text;
    EXPECT_EQ(describeQuestions(reading.test), describeQuestions(test)) << name << "\n" << text;
}

// Texts the tables do not hold but a teacher's may: the writer escapes what
// would read as GIFT, and breaks lines only where the line after reads back.
TEST(BuiltInExport, TheWriterKeepsAnyTextExact)
{
    TeacherTest test;
    test.title = "Знаки: {все} = ~ #";
    test.shuffle = true;
    test.gradeBands = {{1, 1, "зачёт"}, {0, 0, "незачёт"}};
    // Written as it stands, the empty line would end the question, the // line would vanish as a
    // comment, $CATEGORY: would open a variant, and the backslash with n would turn into a line
    // break. Among the options «д -> е» looks like matching, the end of «C#» like the start of
    // feedback, and the last one ends in blanks that must survive.
    test.variants = {{"Вариант А", {{"З::аголовок", "Строка\n\nпосле пустой\n// не комментарий\n$CATEGORY: не категория\nA:\\n \\{ \\\\",
                                     {"=а", "~б", "#в", "{г}", "A:\\WWW\\", "д -> е", "C#", "с блоком в конце \t"}, 3, 0}}}};
    const TestReading reading = readGift(giftText(test), "другое");
    ASSERT_TRUE(reading.ok()) << describeProblems(reading) << giftText(test);
    EXPECT_EQ(describeQuestions(reading.test), describeQuestions(test));
    EXPECT_EQ(reading.test.title, test.title);
    EXPECT_TRUE(reading.test.shuffle);
    EXPECT_EQ(reading.test.gradeBands.size(), 2u);

    // Each case puts a special text where its neighbour matters: a heading's last backslash would
    // otherwise escape the «::» after it, and one before a written \n would pair with the wrong
    // character. The last three differ by the final flag: only a question that has it may come
    // back as {T/F}, though the options are the same.
    const struct { const char *name; TeacherQuestion question; } cases[] = {
        {"a heading that ends with a backslash", {"Путь C:\\", "Куда?", {"да", "нет"}, 1, 0}},
        {"a comment's start on the first line, no heading", {"", "// это текст", {"да", "нет"}, 1, 0}},
        {"a format's start, no heading", {"", "[html]<b>текст</b>", {"да", "нет"}, 1, 0}},
        {"a format's start after a heading", {"Заголовок", "[plain] текст", {"да", "нет"}, 1, 0}},
        {"a backslash before a line break written as \\n", {"", "Строка \\\n// ещё", {"да", "нет"}, 1, 0}},
        {"a backslash before a line break as it is", {"", "Строка \\\nещё\\", {"да\\", "нет\\\n"}, 1, 0}},
        {"a true-or-false question, true", {"", "Мышь — устройство ввода", {"Верно", "Неверно"}, 1, 0, true}},
        {"a true-or-false question, false", {"", "Монитор — устройство ввода", {"Верно", "Неверно"}, 2, 0, true}},
        {"a choice of «Верно» and «Неверно» as options", {"", "Так ли это?", {"Верно", "Неверно"}, 2, 0}},
    };
    for (const auto &c : cases)
        expectReadsBack(oneQuestion(c.question), c.name);
}

// Random texts of the pieces GIFT gives a meaning, from a fixed seed: each
// reads back exactly, within what GIFT can write (GiftWriter.h).
TEST(BuiltInExport, RandomTextsReadBackExact)
{
    constexpr std::string_view Pieces[] = {"а", "b", " ", "\t", "\n", "\n\n", "\\", "~", "=", "#", "{", "}", ":", "::", "/",
                                           "//", "n", "-", ">", "%", "T", "$CATEGORY:", "[html]", "[plain]", "_____"};
    // The standard fixes the sequence of mt19937 for a seed, so a round's number names the same
    // texts on every platform. One more call to random() changes all the texts after it.
    std::mt19937 random(2027);
    const auto text = [&](std::size_t most) {
        std::string out;
        for (std::size_t n = 1 + random() % most; n > 0; --n)
            out += Pieces[random() % std::size(Pieces)];
        return out;
    };
    // For a text of blanks alone the search gives npos, min turns it into the whole length, and
    // the result is empty.
    const auto withoutBlanksAtTheStart = [](std::string s) { return s.erase(0, std::min(s.find_first_not_of(" \t\n"), s.size())); };
    const auto withoutBlanksAtEitherEnd = [&](std::string s) {
        s = withoutBlanksAtTheStart(std::move(s));
        return s.erase(s.find_last_not_of(" \t\n") + 1);
    };
    for (int round = 0; round < 2000; ++round) {
        TeacherQuestion question;
        if (random() % 2)
            question.heading = withoutBlanksAtEitherEnd(text(6));
        // Trimming can leave nothing, and the reader refuses a question with no text, so another
        // is drawn.
        do
            question.prompt = withoutBlanksAtEitherEnd(text(10));
        while (question.prompt.empty());
        // Two to four options. Empty and repeated ones are drawn again, since the reader refuses
        // both; blanks at an option's end stay and must come back.
        for (std::size_t count = 2 + random() % 3; question.options.size() < count;) {
            const std::string option = withoutBlanksAtTheStart(text(5));
            if (!option.empty() && std::find(question.options.begin(), question.options.end(), option) == question.options.end())
                question.options.push_back(option);
        }
        question.correctPosition = 1 + static_cast<int>(random() % question.options.size());
        expectReadsBack(oneQuestion(question), "round " + std::to_string(round));
        // Stops at the first round that fails, instead of repeating its message for up to 2000
        // rounds.
        if (HasFailure())
            return;
    }
}

} // namespace
