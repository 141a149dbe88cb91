// The students' sealed copy and the fingerprint.

#include "TestDescription.h"
#include "gift/Fingerprint.h"
#include "gift/SealedTest.h"
#include "gift/TestFile.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

namespace {

// No $CATEGORY line, so there is one variant, and each question has at least two options: the
// tests below index variants[0], options[0] and options[1] without a check.
constexpr std::string_view Gift = "// school-test: оценка 5 = 2\n// school-test: оценка 2 = 0\n\n"
                                  "::Первый::Столица России?{~Казань =Москва ~Тверь}\n\n"
                                  "Ёж {~летает =бегает} по лесу.";

std::string describeAll(const TestReading &reading)
{
    std::string out = describeProblems(reading) + reading.test.title + "\n" + describeQuestions(reading.test);
    for (const TeacherGradeBand &band : reading.test.gradeBands)
        out += band.mark + " " + std::to_string(band.low) + "-" + std::to_string(band.high) + "\n";
    // describeQuestions leaves the line numbers out, and a copy that lost a blank line would
    // otherwise compare equal.
    for (const TeacherVariant &variant : reading.test.variants)
        for (const TeacherQuestion &question : variant.questions)
            out += std::to_string(question.line) + " ";
    return out;
}

// The copy reads as the same test, lines and title too, in UTF-8 or in the
// teacher's Windows-1251, and shows no answer as text in either encoding.
TEST(SealedTest, TheCopyIsTheSameTestWithNoAnswerToRead)
{
    for (const std::string &bytes : {std::string(Gift), utf8ToCp1251(Gift)}) {
        const SealedCopy copy = sealTestBytes(bytes, "Контрольная");
        ASSERT_TRUE(copy.problems.empty());
        EXPECT_TRUE(copy.bytes.starts_with("\x89SCHTEST\x02"));
        const TestReading original = readTestBytes(bytes, "Контрольная");
        // The copy is read under another title than it was sealed with, so the two agree only if
        // the title comes from inside the copy.
        EXPECT_EQ(describeAll(readTestBytes(copy.bytes, "копия")), describeAll(original));
        for (const TeacherQuestion &question : original.test.variants[0].questions)
            for (const std::string &text : {question.prompt, question.options[0], question.options[1]}) {
                EXPECT_EQ(copy.bytes.find(text), std::string::npos) << text;
                EXPECT_EQ(copy.bytes.find(utf8ToCp1251(text)), std::string::npos) << text;
            }
        // Sealing a sealed copy changes nothing.
        EXPECT_EQ(sealTestBytes(copy.bytes, "другое").bytes, copy.bytes);
    }
}

TEST(SealedTest, AFileWithProblemsIsNotSealed)
{
    const SealedCopy copy = sealTestBytes("Вопрос {~а ~б}", "Тест");
    EXPECT_TRUE(copy.bytes.empty());
    ASSERT_EQ(copy.problems.size(), 1u);
    EXPECT_EQ(copy.problems[0].line, 1);
}

TEST(SealedTest, ADamagedCopyIsRefused)
{
    const std::string sealed = sealTestBytes(Gift, "Тест").bytes;
    std::string flipped = sealed, otherVersion = sealed, firstVersion = sealed, longer = sealed;
    // An exclusive or with a nonzero value changes the byte whatever it was, where a fixed value
    // might happen to be the one already there.
    flipped[sealed.size() / 2] ^= 0x20;
    // The version byte stands right after the magic; sealing writes 2 there, so 3 and 1 are the
    // versions on either side.
    otherVersion[SealMagic.size()] = 3;
    firstVersion[SealMagic.size()] = 1;
    longer += 'x';
    const std::string damaged = "запечатанный файл теста повреждён: сделайте копию заново\n";
    const struct { const char *name; std::string bytes; std::string expected; } cases[] = {
        {"a byte changed", flipped, damaged},
        {"cut short", sealed.substr(0, sealed.size() - 1), damaged},
        {"a byte more", longer, damaged},
        {"only the header", sealed.substr(0, 12), damaged},
        {"another version", otherVersion, "запечатанный файл сделан другой версией программы\n"},
        {"the first version, with no salt", firstVersion,
         "копия запечатана прежней версией программы, которую эта не читает: запечатайте тест заново (--seal)\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describeProblems(readTestBytes(c.bytes, "Тест")), "0:0: " + c.expected) << c.name;
}

// A student who seals a long text of their own and so learns its scrambling
// cannot unscramble the teacher's copy with it: each copy has its own.
TEST(SealedTest, EachCopyIsScrambledItsOwnWay)
{
    // Longer than Gift, so the known text reaches past the end of the teacher's copy and every
    // index in the loop below stays in range.
    const std::string own(4000, 'a');
    const std::string ownCopy = sealTest("Тест", own), teachers = sealTest("Тест", Gift);
    // The payload is the title, a zero byte and the text at their plain length, here 8 + 1 + 4000
    // = 4009 bytes in UTF-8; whatever the copy has beyond that comes before it.
    const std::size_t header = ownCopy.size() - (std::string_view("Тест").size() + 1 + own.size());
    const std::string ownPayload = std::string("Тест") + '\0' + own;
    std::string unscrambled;
    // With one shared stream s the two copies would be t^s and o^s, and t^s^o^s^o gives back t:
    // for t = 0x41, o = 0x61 and s = 0x10, 0x51 ^ 0x71 ^ 0x61 = 0x41. The teacher's text comes out
    // only if both copies were scrambled alike.
    for (std::size_t i = header; i < teachers.size(); ++i)
        unscrambled += static_cast<char>(teachers[i] ^ ownCopy[i] ^ ownPayload[i - header]);
    EXPECT_EQ(unscrambled.find("Москва"), std::string::npos);
    EXPECT_NE(sealTest("Тест", Gift), teachers);
    EXPECT_EQ(unsealTest(teachers).giftText, Gift);
}

TEST(Fingerprint, TheHashIsFnv1a64)
{
    const struct { std::string_view bytes; std::uint64_t hash; } vectors[] = {
        {"", 0xcbf29ce484222325}, {"a", 0xaf63dc4c8601ec8c}, {"foobar", 0x85944171f73967e8}};
    for (const auto &v : vectors) {
        Fnv1a64 hash;
        hash.add(v.bytes);
        EXPECT_EQ(hash.value(), v.hash) << v.bytes;
    }
}

// Worked out by hand from the definition: "Вариант 1", the prompt, "3",
// the three options and "2", each followed by a zero byte.
TEST(Fingerprint, OfTheQuestionsOnly)
{
    const std::string fingerprint = testFingerprint(readGift("Сколько будет 2+2? {~3 =4 ~5}", "Тест").test);
    // The fixed value catches a change in what is hashed or in its order, which the comparisons
    // below could miss because both sides would change together.
    EXPECT_EQ(fingerprint, "e9c02419fdf51b24");
    const struct { const char *name; std::string_view text; bool same; } cases[] = {
        {"another title, heading and bands",
         "// school-test: название = Другой\n// school-test: оценка 5 = 1\n// school-test: оценка 2 = 0\n"
         "::Заголовок::Сколько будет 2+2?\n{\n~3 # нет\n=4\n~5\n}", true},
        {"the options in another order", "Сколько будет 2+2? {~3 ~5 =4}", false},
        {"another right answer", "Сколько будет 2+2? {=3 ~4 ~5}", false},
        {"another prompt", "Сколько будет 2 + 2? {~3 =4 ~5}", false},
        {"an option more", "Сколько будет 2+2? {~3 =4 ~5 ~6}", false},
        {"another variant's name", "$CATEGORY: А\nСколько будет 2+2? {~3 =4 ~5}", false},
    };
    for (const auto &c : cases) {
        const TestReading reading = readGift(c.text, "Тест");
        // A text that failed to read could differ from the fingerprint for that reason alone and
        // pass as one of the false cases.
        ASSERT_TRUE(reading.ok()) << c.name << describeProblems(reading);
        EXPECT_EQ(testFingerprint(reading.test) == fingerprint, c.same) << c.name;
    }
}

} // namespace
