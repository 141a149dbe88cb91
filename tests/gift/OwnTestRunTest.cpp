// A teacher's test through the run: the built-in tests written out as GIFT
// and given again score as the built-in programs do, the variant choice only
// where there is one, the guards, and shuffled orders with the record kept
// in the file's numbers.

#include "TestDescription.h"
#include "support/RunDriver.h"
#include "content/BuiltInTests.h"
#include "gift/BuiltInExport.h"
#include "gift/Fingerprint.h"
#include "gift/GiftWriter.h"
#include "gift/TeacherOutline.h"
#include "gift/TestFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The option selected on each question, by the file's question number and
// in the file's option order; 0 leaves the page with nothing selected.
using AnswerSet = std::vector<int>;

// Answers every page with the answer set's option for the question on it.
void answerAndCheck(TestRun &run, int variant, const AnswerSet &answers)
{
    run.begin();
    run.registerStudent("Ученик");
    run.confirmVariant(run.outline().variant(variant).name);
    for (int page = 1; page <= run.questionCount(); ++page) {
        const int chosen = answers[static_cast<std::size_t>(run.questionOnPage(page) - 1)];
        if (chosen > 0)
            run.optionSelected(shownPosition(run, chosen));
        run.next();
    }
    run.check();
}

// `right` questions answered right, spread over the test (every question
// whose number times 7 falls among the first `right` residues), the rest
// wrong with an option that changes from question to question, or none.
AnswerSet answersWith(const TestVariant &variant, int right, bool leaveWrongEmpty)
{
    const int n = static_cast<int>(variant.questions.size());
    AnswerSet answers;
    for (int k = 1; k <= n; ++k) {
        const int correct = variant.question(k).correctPosition;
        const bool isRight = (k * 7) % n < right;
        answers.push_back(isRight ? correct : leaveWrongEmpty ? 0 : (correct + k % 4) % OptionCount + 1);
    }
    return answers;
}

TestReading exported(const BuiltInTest &builtIn, bool shuffle)
{
    TeacherTest test = teacherTestOf(*builtIn.definition, builtIn.name);
    test.shuffle = shuffle;
    return readTestBytes(giftText(test), "без названия");
}

// Every band's both ends, all right and all wrong, on both variants of both
// built-in tests: the exported file given in its own order and shuffled
// counts, grades and marks each answer set as the built-in run does, and
// its record differs only by the test's title and fingerprint.
TEST(RoundTrip, AnExportedBuiltInTestScoresAsTheProgram)
{
    for (const BuiltInTest &builtIn : BuiltInTests) {
        const TestDefinition &definition = *builtIn.definition;
        std::set<int> rightCounts;
        for (const GradeBand &band : definition.gradeBands())
            rightCounts.insert({band.low, band.high});
        for (const bool shuffle : {false, true}) {
            const TestReading reading = exported(builtIn, shuffle);
            ASSERT_TRUE(reading.ok()) << builtIn.name;
            for (int variant = 1; variant <= VariantCount; ++variant)
                for (const int right : rightCounts)
                    for (const bool leaveWrongEmpty : {false, true}) {
                        const AnswerSet answers = answersWith(definition.variant(variant), right, leaveWrongEmpty);
                        TestRun program(definition), own(outlineOf(reading.test), 1000u + right);
                        answerAndCheck(program, variant, answers);
                        answerAndCheck(own, variant, answers);
                        const std::string label = std::string(builtIn.name) + " variant " + std::to_string(variant)
                                                  + ", " + std::to_string(right) + " right"
                                                  + (shuffle ? ", shuffled" : "") + (leaveWrongEmpty ? ", blanks" : "");
                        ASSERT_EQ(program.correctCount(), right) << label;
                        EXPECT_EQ(own.correctCount(), program.correctCount()) << label;
                        EXPECT_EQ(own.wrongCount(), program.wrongCount()) << label;
                        EXPECT_EQ(own.gradeMark(), program.gradeMark()) << label;
                        EXPECT_EQ(own.flags(), program.flags()) << label;
                        ResultRecord record = recordOf(own);
                        EXPECT_EQ(record.testTitle, builtIn.name) << label;
                        EXPECT_EQ(record.testFingerprint, testFingerprint(reading.test)) << label;
                        record.testTitle.clear();
                        record.testFingerprint.clear();
                        EXPECT_EQ(record, recordOf(program)) << label;
                    }
        }
    }
}

// A test of `variants` variants of `questions` questions, the k-th with
// 2 + k % 9 options (2 to 10) and its right one at 1 + k % that.
TeacherTest ownTest(int variants, int questions, bool shuffle)
{
    TeacherTest test{"Контрольная", {}, {{3, questions, "зачёт"}, {0, 2, "незачёт"}}, shuffle};
    for (int v = 1; v <= variants; ++v) {
        TeacherVariant &variant = test.variants.emplace_back();
        variant.name = "Вариант " + std::to_string(v);
        for (int k = 1; k <= questions; ++k) {
            TeacherQuestion &question = variant.questions.emplace_back();
            question.prompt = "Вопрос " + std::to_string(k);
            for (int p = 1; p <= 2 + k % 9; ++p)
                question.options.push_back("ответ " + std::to_string(p));
            question.correctPosition = 1 + k % static_cast<int>(question.options.size());
        }
    }
    return test;
}

TEST(OwnTestRun, AVariantIsChosenOnlyWhereThereAreSeveral)
{
    const struct { int variants; const char *choose; RunState after; int chosen; } cases[] = {
        {1, "", RunState::Answering, 1},            // straight to the first page
        {1, "Вариант 1", RunState::Answering, 1},   // and a choice then changes nothing
        {3, "", RunState::VariantChoice, 0},
        {3, "Вариант 4", RunState::VariantChoice, 0},
        {3, "Вариант 3", RunState::Answering, 3},
    };
    for (const auto &c : cases) {
        TestRun run(outlineOf(ownTest(c.variants, 5, false)));
        run.begin();
        run.registerStudent("Ученик");
        EXPECT_EQ(run.hasVariantChoice(), c.variants > 1);
        const bool chose = run.confirmVariant(c.choose);
        EXPECT_EQ(chose, c.variants > 1 && c.chosen > 0) << c.variants << " variants, " << c.choose;
        EXPECT_EQ(run.state(), c.after) << c.variants << " variants, " << c.choose;
        EXPECT_EQ(run.chosenVariant(), c.chosen) << c.variants << " variants, " << c.choose;
    }
}

// Each step on a shuffled test of 200 questions of 2 to 10 options, what
// it did and whether it acted: only what the state allows, and only once.
TEST(OwnTestRun, EachStepActsOnlyInItsStateAndOnlyOnce)
{
    TestRun run(outlineOf(ownTest(2, 200, true)), 7);
    const auto optionCount = [&run] { return static_cast<int>(run.optionOrder(run.questionOnPage(run.pageNumber())).size()); };
    const struct { const char *step; std::function<bool()> act; bool acts; RunState after; } steps[] = {
        {"check before the start", [&] { return run.check(); }, false, RunState::Start},
        {"begin", [&] { return run.begin(); }, true, RunState::Registration},
        {"begin again", [&] { return run.begin(); }, false, RunState::Registration},
        {"register", [&] { return run.registerStudent("Ученик"); }, true, RunState::VariantChoice},
        {"register again", [&] { return run.registerStudent("Другой"); }, false, RunState::VariantChoice},
        {"an option before the choice", [&] { return run.optionSelected(1); }, false, RunState::VariantChoice},
        {"choose", [&] { return run.confirmVariant("Вариант 2"); }, true, RunState::Answering},
        {"choose again", [&] { return run.confirmVariant("Вариант 1"); }, false, RunState::Answering},
        {"option 0", [&] { return run.optionSelected(0); }, false, RunState::Answering},
        {"an option past the last", [&] { return run.optionSelected(optionCount() + 1); }, false, RunState::Answering},
        {"the last option", [&] { return run.optionSelected(optionCount()); }, true, RunState::Answering},
        {"check on the first page", [&] { return run.check(); }, false, RunState::Answering},
        {"exit while answering", [&] { return run.exit(); }, false, RunState::Answering},
        {"next up to the last page", [&] { bool all = true; for (int p = 1; p < 200; ++p) all = run.next() && all; return all; }, true, RunState::Answering},
        {"next on the last page", [&] { return run.next(); }, false, RunState::Answering},
        {"check", [&] { return run.check(); }, true, RunState::Report},
        {"check again", [&] { return run.check(); }, false, RunState::Report},
        {"an option after the check", [&] { return run.optionSelected(1); }, false, RunState::Report},
        {"details", [&] { return run.showDetails(); }, true, RunState::Details},
        {"details again", [&] { return run.showDetails(); }, false, RunState::Details},
        {"exit", [&] { return run.exit(); }, true, RunState::Closing},
        {"exit again", [&] { return run.exit(); }, false, RunState::Closing},
    };
    for (const auto &s : steps) {
        EXPECT_EQ(s.act(), s.acts) << s.step;
        EXPECT_EQ(run.state(), s.after) << s.step;
    }
    EXPECT_EQ(run.studentName(), "Ученик");
    EXPECT_EQ(run.chosenVariant(), 2);
    EXPECT_EQ(run.pageNumber(), 200);
    EXPECT_EQ(run.flags().size(), 200u);
}

std::vector<int> firstNumbers(int n)
{
    std::vector<int> numbers;
    for (int k = 1; k <= n; ++k)
        numbers.push_back(k);
    return numbers;
}

// The orders a run gives: each a permutation, the file's own without
// shuffling whatever the seed, and with it one of each run's own; the
// flags, the marks and the record keep the file's numbers.
TEST(OwnTestRun, ShuffledRunsHaveOrdersOfTheirOwnAndRecordInFileOrder)
{
    const int n = 30;
    const std::set<int> right = {1, 2, 3, 10, 29};
    const struct { bool shuffle; int distinctQuestionOrders; } cases[] = {{false, 1}, {true, 8}};
    for (const auto &c : cases) {
        const TeacherTest test = ownTest(2, n, c.shuffle);
        std::set<std::vector<int>> questionOrders, optionOrders;
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            TestRun run(outlineOf(test), seed);
            checkedRun(run, 2, right);
            std::vector<int> order, sorted;
            for (int page = 1; page <= n; ++page)
                order.push_back(run.questionOnPage(page));
            sorted = order;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, firstNumbers(n)) << "seed " << seed;
            questionOrders.insert(order);
            const std::vector<int> &options = run.optionOrder(10); // 3 options
            EXPECT_EQ(std::set<int>(options.begin(), options.end()), (std::set<int>{1, 2, 3})) << "seed " << seed;
            optionOrders.insert(run.optionOrder(n - 1)); // 10 options
            const ResultRecord record = recordOf(run);
            for (int k = 1; k <= n; ++k)
                EXPECT_EQ(record.marks[static_cast<std::size_t>(k - 1)], right.count(k) == 1) << "seed " << seed << ", question " << k;
            EXPECT_EQ(record.rightCount, 5);
            EXPECT_EQ(record.grade, "зачёт");
        }
        EXPECT_EQ(static_cast<int>(questionOrders.size()), c.distinctQuestionOrders) << c.shuffle;
        EXPECT_EQ(static_cast<int>(optionOrders.size()), c.distinctQuestionOrders) << c.shuffle;
    }
}

// A shuffled test's true-or-false questions keep «Верно» above «Неверно»
// for every student, while the pages and the other questions' options are
// drawn anew; «Верно» shown at the top still scores as the file's answer.
TEST(OwnTestRun, TrueOrFalseKeepsItsOrderWhenTheTestShuffles)
{
    const TestReading reading = readTestBytes("// school-test: перемешивать = да\n\n"
                                              "Мышь — устройство ввода {T}\n\n"
                                              "Сколько битов в байте? {=8 ~4 ~16 ~2}\n\n"
                                              "Монитор — устройство ввода {F}\n\n"
                                              "Сколько байтов в килобайте? {~1000 =1024 ~512 ~100}\n",
                                              "Тест");
    ASSERT_TRUE(reading.ok()) << describeProblems(reading);
    std::set<std::vector<int>> questionOrders, optionOrders;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TestRun run(outlineOf(reading.test), seed);
        run.begin();
        run.registerStudent("Ученик");
        std::vector<int> questionOrder;
        for (int page = 1; page <= run.questionCount(); ++page) {
            const int k = run.questionOnPage(page);
            questionOrder.push_back(k);
            if (k == 1 || k == 3) {
                EXPECT_EQ(run.optionOrder(k), (std::vector<int>{1, 2})) << "seed " << seed << ", question " << k;
                run.optionSelected(k == 1 ? 1 : 2); // «Верно», «Неверно» as shown
            } else {
                optionOrders.insert(run.optionOrder(k));
            }
            run.next();
        }
        questionOrders.insert(questionOrder);
        run.check();
        EXPECT_EQ(run.flags(), (std::vector<std::uint8_t>{1, 0, 1, 0})) << "seed " << seed;
    }
    EXPECT_GT(questionOrders.size(), 1u);
    EXPECT_GT(optionOrders.size(), 1u);
}

} // namespace
