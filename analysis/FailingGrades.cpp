/*
 * Collects, test by test, the students whose best attempt has the test's failing mark, starting a
 * new list whenever the class changes.
 */
#include "analysis/FailingGrades.h"

std::vector<FailingList> failingLists(const Gradebook &gradebook)
{
    std::vector<FailingList> lists;
    for (const RecordedTest *test : gradebook.tests) {
        FailingList *current = nullptr;
        const std::string_view mark = failingMarkOf(*test);
        for (const GradebookRow &row : gradebook.rows)
            for (const TestAttempts &t : row.tests) {
                if (t.test != test || !t.best || t.best->grade() != mark)
                    continue;
                // Adding a list may move the others, but current is replaced in the same step.
                if (!current || current->className != row.className()) // the rows go class by class
                    current = &lists.emplace_back(FailingList{test, row.className(), mark, {}});
                current->students.push_back({&row, &t});
            }
    }
    return lists;
}
