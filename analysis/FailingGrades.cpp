#include "analysis/FailingGrades.h"

std::vector<FailingList> failingLists(const Gradebook &gradebook)
{
    std::vector<FailingList> lists;
    for (const RecordedTest *test : gradebook.tests) {
        FailingList *current = nullptr;
        for (const GradebookRow &row : gradebook.rows)
            for (const TestAttempts &t : row.tests) {
                if (t.test != test || !t.best || t.best->grade() != FailingGrade)
                    continue;
                if (!current || current->className != row.className()) // the rows go class by class
                    current = &lists.emplace_back(FailingList{test, row.className(), {}});
                current->students.push_back({&row, &t});
            }
    }
    return lists;
}
