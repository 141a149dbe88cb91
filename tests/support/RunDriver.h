#pragma once
// Drives a TestRun the way the window does, for tests that need a run in a
// given state or with given answers.

#include "run/RecordLines.h"
#include "run/TestRun.h"

#include <algorithm>
#include <set>
#include <string>

// The option after the correct one: never the correct one.
inline int wrongPosition(const Question &q)
{
    return q.correctPosition % OptionCount + 1;
}

// The position, as shown, of the option at the file's `filePosition` on the
// page shown.
inline int shownPosition(const TestRun &run, int filePosition)
{
    const std::vector<int> &order = run.optionOrder(run.questionOnPage(run.pageNumber()));
    return static_cast<int>(std::find(order.begin(), order.end(), filePosition) - order.begin()) + 1;
}

// The right option of the page shown, as shown, and the one shown after it.
inline int rightShownPosition(const TestRun &run)
{
    const int question = run.questionOnPage(run.pageNumber());
    return shownPosition(run, run.outline().variant(run.chosenVariant()).questions[question - 1].rightPosition);
}

inline int wrongShownPosition(const TestRun &run)
{
    const int question = run.questionOnPage(run.pageNumber());
    return rightShownPosition(run) % static_cast<int>(run.optionOrder(question).size()) + 1;
}

// Every page answered, the questions of the file's numbers `rightQuestions`
// right and the rest wrong, up to the last page.
inline void answerUpToCheck(TestRun &run, const std::set<int> &rightQuestions)
{
    const int n = run.questionCount();
    for (int page = 1; page <= n; ++page) {
        const bool right = rightQuestions.count(run.questionOnPage(page)) != 0;
        run.optionSelected(right ? rightShownPosition(run) : wrongShownPosition(run));
        if (page < n)
            run.next();
    }
}

// A run registered under `name` that chose `variant` and answered exactly
// `rightQuestions` correctly, then checked.
inline void checkedRun(TestRun &run, int variant, const std::set<int> &rightQuestions,
                       const std::string &name = "Student")
{
    run.begin();
    run.registerStudent(name);
    run.confirmVariant(run.outline().variant(variant).name); // nothing to choose in a test of one variant
    answerUpToCheck(run, rightQuestions);
    run.check();
}

// The record and its lines of such a run.
inline RecordLines checkedRecordLines(const TestDefinition &test, int variant, const std::set<int> &rightQuestions)
{
    TestRun run(test);
    checkedRun(run, variant, rightQuestions);
    return recordLinesOf(run);
}

inline ResultRecord checkedRecord(const TestDefinition &test, int variant, const std::set<int> &rightQuestions)
{
    TestRun run(test);
    checkedRun(run, variant, rightQuestions);
    return recordOf(run);
}

inline std::set<int> questionsUpTo(int last)
{
    std::set<int> all;
    for (int k = 1; k <= last; ++k)
        all.insert(k);
    return all;
}
