// The run's states and its scoring.

#include "support/RunDriver.h"
#include "content/BuiltInTests.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

// Brings a fresh run into `target` along the only path there is; Answering
// stops on page 1 with nothing selected.
void driveTo(TestRun &run, RunState target)
{
    // Handled apart because exit works straight from Start; Closing is not a stop on the path
    // below.
    if (target == RunState::Closing) {
        run.exit();
        return;
    }
    // Step i leads out of the i-th state of the path, so the order must follow the run's own. The
    // fourth step both answers the pages and checks, because a check is accepted only on the last
    // page.
    const std::vector<std::function<void()>> steps = {
        [&] { run.begin(); },
        [&] { run.registerStudent("Иван Петров"); },
        [&] { run.confirmVariant("Вариант 1"); },
        [&] { answerUpToCheck(run, {1, 2}); run.check(); },
        [&] { run.showDetails(); },
    };
    for (const auto &step : steps) {
        // Tested before each step, so a run wanted in Start is left alone. After the last step
        // nothing is tested here, so the caller has to assert the state reached.
        if (run.state() == target)
            return;
        step();
    }
}

// What a caller can see of a run at one moment. Comparing one taken before an operation with one
// taken after tells whether it did anything, so new visible state needs a field here to be
// covered.
struct Snapshot
{
    RunState state;
    std::string name;
    int variant;
    int question;
    AnswerFlags flags;
    std::string correctCountText;

    static Snapshot of(const TestRun &run)
    {
        return {run.state(), run.studentName(), run.chosenVariant(), run.pageNumber(),
                run.flags(), run.correctCountText()};
    }
    // Compares member by member, and the language derives != from it, which EXPECT_NE needs.
    bool operator==(const Snapshot &) const = default;
};

using Operation = std::function<void(TestRun &)>;

TEST(TestRunStates, EachOperationActsOnlyInItsStates)
{
    // Has to list every state: one left out would go untested without any failure.
    const std::vector<RunState> allStates = {RunState::Start,  RunState::Registration, RunState::VariantChoice,
                                             RunState::Answering, RunState::Report, RunState::Details,
                                             RunState::Closing};
    struct Row
    {
        const char *name;
        Operation operation;
        std::map<RunState, RunState> acts; // from -> to; every other state ignores it
    };
    // Selecting an option and turning a page stay in Answering, so for them the state alone proves
    // nothing; the flags or the page number in the Snapshot must change. The option taken is from
    // variant 1, the one driveTo confirms.
    const std::vector<Row> table = {
        {"begin", [](TestRun &r) { r.begin(); }, {{RunState::Start, RunState::Registration}}},
        {"registerStudent", [](TestRun &r) { r.registerStudent("Новое имя"); },
         {{RunState::Registration, RunState::VariantChoice}}},
        {"confirmVariant", [](TestRun &r) { r.confirmVariant("Вариант 2"); },
         {{RunState::VariantChoice, RunState::Answering}}},
        {"optionSelected", [](TestRun &r) { r.optionSelected(Test20.variant(1).question(1).correctPosition); },
         {{RunState::Answering, RunState::Answering}}},
        {"next", [](TestRun &r) { r.next(); }, {{RunState::Answering, RunState::Answering}}},
        {"check", [](TestRun &r) { r.check(); }, {}}, // on page 1 of 20: no check yet
        {"showDetails", [](TestRun &r) { r.showDetails(); }, {{RunState::Report, RunState::Details}}},
        {"exit", [](TestRun &r) { r.exit(); },
         {{RunState::Start, RunState::Closing}, {RunState::Report, RunState::Closing},
          {RunState::Details, RunState::Closing}}},
    };
    for (const Row &row : table) {
        for (RunState from : allStates) {
            // A fresh run for each pair of operation and state, 8 * 7 = 56 in all, so nothing
            // carries over from one pair to the next.
            TestRun run(Test20);
            driveTo(run, from);
            // Without this stop, a run that got stuck on the way would be checked against the
            // wrong state's expectations.
            ASSERT_EQ(run.state(), from);
            const Snapshot before = Snapshot::of(run);
            row.operation(run);
            if (row.acts.count(from)) {
                EXPECT_EQ(run.state(), row.acts.at(from)) << row.name << " from state " << int(from);
                EXPECT_NE(Snapshot::of(run), before) << row.name << " should act in state " << int(from);
            } else {
                // An ignored operation must leave every field as it was, not just the state.
                EXPECT_EQ(Snapshot::of(run), before) << row.name << " should be ignored in state " << int(from);
            }
        }
    }
}

TEST(TestRunStates, VariantChoiceAcceptsOnlyTheTwoNames)
{
    // Near misses: a prompt, a lower-case letter, a trailing space, a variant that does not exist,
    // and nothing at all. The names have to match exactly, with no trimming or case folding.
    for (const char *text : {"Выберите вариант.......", "вариант 1", "Вариант 1 ", "Вариант 3", ""}) {
        TestRun run(Test10);
        run.begin();
        run.registerStudent("");
        run.confirmVariant(text);
        EXPECT_EQ(run.state(), RunState::VariantChoice) << text;
        // 0 stands for no variant chosen yet.
        EXPECT_EQ(run.chosenVariant(), 0);
    }
    TestRun run(Test10);
    run.begin();
    // An empty name is accepted and moves the run on.
    run.registerStudent("");
    run.confirmVariant("Вариант 2");
    EXPECT_EQ(run.state(), RunState::Answering);
    EXPECT_EQ(run.chosenVariant(), 2);
    EXPECT_EQ(run.pageNumber(), 1);
    EXPECT_EQ(run.questionOnPage(1), 1);
    EXPECT_EQ(run.studentName(), "");
}

TEST(TestRunStates, CheckOnlyOnTheLastPage)
{
    TestRun run(Test10);
    run.begin();
    run.registerStudent("A");
    run.confirmVariant("Вариант 1");
    // Tries the check on each of pages 1 to 9 before turning the page, so it is refused nine times
    // and the loop ends on page 10.
    for (int k = 1; k < 10; ++k) {
        run.check();
        ASSERT_EQ(run.state(), RunState::Answering);
        run.next();
    }
    run.next(); // there is no page after the last
    // Had the extra next() moved on or wrapped round, the page would no longer be 10.
    EXPECT_EQ(run.pageNumber(), 10);
    run.check();
    EXPECT_EQ(run.state(), RunState::Report);
}

// Which questions were answered right, and what the check makes of it:
// the counts, the count's text, the grade and every mark.
TEST(Scoring, CountsGradesAndMarks)
{
    const struct Case {
        // Held by reference, so the definition has to outlive the table; built-in tests do.
        const TestDefinition &test;
        int variant;
        // Also the source of the expected marks, so it must stay empty in the rows where nothing
        // is answered.
        std::set<int> right; // the rest answered wrong
        bool answered;       // false: the pages left with nothing selected
        int wrong;
        const char *countText;
        const char *grade;
    } cases[] = {
        {Test20, 1, {}, false, 20, "0", "2"},
        {Test10, 1, {}, false, 10, "0", "2"},
        {Test20, 1, questionsUpTo(20), true, 0, "20", "5"},
        {Test20, 2, questionsUpTo(20), true, 0, "20", "5"},
        {Test10, 1, questionsUpTo(10), true, 0, "10", "5"},
        {Test10, 2, questionsUpTo(10), true, 0, "10", "5"},
        {Test20, 2, questionsUpTo(18), true, 2, "18", "5"},
        {Test20, 2, questionsUpTo(13), true, 7, "13", "3"},
        {Test10, 2, questionsUpTo(7), true, 3, "7", "4"},
        {Test10, 2, {1, 5, 10}, true, 7, "3", "2"},
    };
    for (const Case &c : cases) {
        TestRun run(c.test);
        const int n = c.test.questionCount();
        const std::string label = std::to_string(n) + " questions, variant " + std::to_string(c.variant) + ", "
                                  + c.countText + " right";
        if (c.answered) {
            checkedRun(run, c.variant, c.right);
        } else {
            // Goes through the pages by hand because checkedRun selects an answer on each page. n
            // - 1 calls of next() reach the last page, where the check is accepted.
            run.begin();
            run.registerStudent("A");
            run.confirmVariant(c.test.variant(c.variant).name);
            for (int k = 1; k < n; ++k)
                run.next();
            run.check();
        }
        EXPECT_EQ(run.wrongCount(), c.wrong) << label;
        // Every question counts as right or wrong, including those left blank, so the two counts
        // add up to n.
        EXPECT_EQ(run.correctCount(), n - c.wrong) << label;
        EXPECT_EQ(run.correctCountText(), c.countText) << label;
        EXPECT_EQ(run.gradeMark(), c.grade) << label;
        // Questions are numbered from 1. Checking each mark catches a right total spread over the
        // wrong questions.
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(run.mark(k), c.right.count(k) ? "+" : "-") << label << ", question " << k;
    }
}

// The answer that counts is the one selected when the page is left.
TEST(Scoring, TheLastSelectionOnAPageCounts)
{
    // An empty list does not mean that nothing is selected: it stands for the case that clicks
    // through every option.
    const struct { const char *name; std::vector<bool> selections; bool right; } cases[] = {
        {"correct then wrong", {true, false}, false},
        {"wrong then correct", {false, true}, true},
        {"correct several times", {true, true, true}, true},
        {"correct, wrong, correct", {true, false, true}, true},
        {"every option in turn, correct not last", {}, false},
    };
    for (const auto &c : cases) {
        TestRun run(Test10);
        run.begin();
        run.registerStudent("A");
        run.confirmVariant("Вариант 1");
        const Question &q = Test10.variant(1).question(1);
        if (c.selections.empty()) {
            for (int p = 1; p <= OptionCount; ++p)
                run.optionSelected(p);
            // Without this last click, a question whose correct option is the fifth would end on
            // the right answer, and the case would expect the wrong result.
            run.optionSelected(wrongPosition(q)); // position 5 may be the correct one
        }
        for (bool correct : c.selections)
            run.optionSelected(correct ? q.correctPosition : wrongPosition(q));
        // The other nine pages are left blank and count as wrong, so the total of 1 or 0 comes
        // from page 1 alone.
        for (int k = 1; k < 10; ++k)
            run.next();
        run.check();
        EXPECT_EQ(run.correctCount(), c.right ? 1 : 0) << c.name;
        EXPECT_EQ(run.mark(1), c.right ? "+" : "-") << c.name;
    }
}

TEST(Scoring, ClickingThroughEveryOptionOnEveryPageIsNotATopMark)
{
    TestRun run(Test20);
    run.begin();
    run.registerStudent("A");
    run.confirmVariant("Вариант 2");
    for (int k = 1; k <= 20; ++k) {
        // Positions are clicked in rising order, so each page is left with the last one selected.
        for (int p = 1; p <= OptionCount; ++p)
            run.optionSelected(p);
        // The last page is not left by next(); the check has to take its selection from where the
        // run stands.
        if (k < 20)
            run.next();
    }
    run.check();
    // Only the pages whose correct option is the fifth end on it.
    int endingOnCorrect = 0;
    // Each comparison adds 1 or 0. The expected number is taken from the test's own questions, so
    // it follows when their contents change.
    for (const Question &q : Test20.variant(2).questions)
        endingOnCorrect += q.correctPosition == OptionCount;
    EXPECT_EQ(run.correctCount(), endingOnCorrect);
    // 18 right of 20 already earns "5" in the scoring table above. This holds as long as fewer
    // than 18 questions of the variant have their correct option last.
    EXPECT_LT(run.correctCount(), 18);
}

} // namespace
