#include "analysis/Gradebook.h"

#include <algorithm>

namespace {

TestAttempts attemptsAt(const BuiltInTest &test, const StudentRuns &student)
{
    TestAttempts t{&test, {}, {}};
    for (const StudentRecord *r : student.runs) // already in the order written
        if (r->test() == &test)
            (r->faults().empty() ? t.attempts : t.notCounted).push_back(r);
    if (!t.attempts.empty()) {
        t.first = t.attempts.front();
        t.latest = t.attempts.back();
        t.best = *std::max_element(t.attempts.begin(), t.attempts.end(),
                                   [](const StudentRecord *a, const StudentRecord *b) {
                                       return a->rightCount() < b->rightCount(); // the first of the most
                                   });
    }
    return t;
}

} // namespace

Gradebook makeGradebook(const ClassView &view)
{
    Gradebook book;
    std::vector<bool> anyOf(BuiltInTests.size());
    for (const StudentRuns &student : view.students) {
        GradebookRow row{student.className, student.name, {}};
        for (std::size_t t = 0; t < BuiltInTests.size(); ++t) {
            TestAttempts attempts = attemptsAt(BuiltInTests[t], student);
            if (attempts.attempts.empty() && attempts.notCounted.empty())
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
