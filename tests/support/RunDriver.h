#pragma once
// Drives a TestRun the way the window does, for tests that need a run in a
// given state or with given answers.

#include "run/RecordLines.h"
#include "run/TestRun.h"

#include <set>
#include <string>

// The option after the correct one: never the correct one.
inline int wrongPosition(const Question &q)
{
    return q.correctPosition % OptionCount + 1;
}

inline void answerUpToCheck(TestRun &run, const std::set<int> &rightQuestions)
{
    const int n = run.definition().questionCount();
    for (int k = 1; k <= n; ++k) {
        const Question &q = run.shownQuestion();
        run.optionSelected(rightQuestions.count(k) ? q.correctPosition : wrongPosition(q));
        if (k < n)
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
    run.confirmVariant(run.definition().variant(variant).name);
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
