#include "analysis/Gradebook.h"

#include <algorithm>

namespace {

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

} // namespace

Gradebook makeGradebook(const ClassView &view)
{
    Gradebook book;
    std::vector<bool> anyOf(BuiltInTests.size());
    for (const StudentRuns &student : view.students) {
        GradebookRow row{&student, {}};
        for (std::size_t t = 0; t < BuiltInTests.size(); ++t) {
            TestAttempts attempts = attemptsAt(BuiltInTests[t], student);
            if (attempts.attempts == 0 && attempts.notCounted.empty())
                continue;
            anyOf[t] = true;
            row.tests.push_back(std::move(attempts));
        }
        row.severalFiles = std::any_of(student.runs.begin(), student.runs.end(), [&](const StudentRecord *r) {
            return &r->file() != &student.runs.front()->file();
        });
        book.rows.push_back(std::move(row));
    }
    for (std::size_t t = 0; t < BuiltInTests.size(); ++t)
        if (anyOf[t])
            book.tests.push_back(&BuiltInTests[t]);
    return book;
}

std::string attemptPlace(const StudentRecord &record)
{
    return record.file().fileName + ", запись " + std::to_string(record.number());
}

std::vector<const StudentRecord *> firstAttempts(const Gradebook &gradebook)
{
    std::vector<const StudentRecord *> firsts;
    for (const GradebookRow &row : gradebook.rows)
        for (const TestAttempts &t : row.tests)
            if (t.first)
                firsts.push_back(t.first);
    return firsts;
}
