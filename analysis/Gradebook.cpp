#include "analysis/Gradebook.h"

#include "analysis/WorkerThreads.h"

#include <algorithm>

namespace {

constexpr std::size_t StudentsPerRange = 1024; // rows made on one thread

TestAttempts attemptsAt(const BuiltInTest &test, const StudentRuns &student)
{
    TestAttempts t{&test, 0, {}};
    for (const StudentRecord *r : student.runs) { // already in the order written
        if (r->test() != &test)
            continue;
        if (!r->faults().empty()) {
            t.notCounted.push_back(r);
            continue;
        }
        ++t.attempts;
        if (!t.first)
            t.first = r;
        t.latest = r;
        if (!t.best || r->rightCount() > t.best->rightCount()) // the first of the most
            t.best = r;
    }
    return t;
}

GradebookRow rowOf(const StudentRuns &student)
{
    GradebookRow row{&student, {}};
    for (const BuiltInTest &test : BuiltInTests) {
        TestAttempts attempts = attemptsAt(test, student);
        if (attempts.attempts > 0 || !attempts.notCounted.empty())
            row.tests.push_back(std::move(attempts));
    }
    row.severalFiles = std::any_of(student.runs.begin(), student.runs.end(), [&](const StudentRecord *r) {
        return &r->file() != &student.runs.front()->file();
    });
    const auto shared = std::find_if(student.runs.begin(), student.runs.end(),
                                     [](const StudentRecord *r) { return r->file().otherName != nullptr; });
    if (shared != student.runs.end())
        row.sharedFile = &(*shared)->file();
    return row;
}

} // namespace

// The rows are made side by side: a school's million records are gone
// through student by student.
Gradebook makeGradebook(const ClassView &view)
{
    Gradebook book;
    book.rows.resize(view.students.size());
    WorkerThreads(WorkerThreads::usefulCount()).runInRanges(view.students.size(), StudentsPerRange,
                                                          [&](std::size_t first, std::size_t end) {
                                                              for (std::size_t s = first; s < end; ++s)
                                                                  book.rows[s] = rowOf(view.students[s]);
                                                          });
    for (const BuiltInTest &test : BuiltInTests)
        if (std::any_of(book.rows.begin(), book.rows.end(), [&](const GradebookRow &row) {
                return std::any_of(row.tests.begin(), row.tests.end(),
                                   [&](const TestAttempts &t) { return t.test == &test; });
            }))
            book.tests.push_back(&test);
    return book;
}
