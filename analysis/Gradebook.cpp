/*
 * Turns each student's records into a row of attempts per test, with the first, latest and best.
 * makeGradebook builds the rows, then gathers the tests found in them, sorts them and adds notes.
 * markDamage is a separate later step that ties reading problems to rows by file name. After it
 * the rows also point into the summary, which must then outlive them.
 */
#include "analysis/Gradebook.h"

#include <algorithm>
#include <unordered_map>

namespace {

TestAttempts attemptsAt(const RecordedTest &test, const StudentRuns &student)
{
    TestAttempts t{&test, 0, {}};
    for (const StudentRecord *r : student.runs) { // already in the order written
        if (r->test() != &test)
            continue;
        // A record with faults stays out of the count, the first, the latest and the best alike.
        if (!r->faults().empty()) {
            t.notCounted.push_back(r);
            continue;
        }
        ++t.attempts;
        if (!t.first)
            t.first = r;
        t.latest = r;
        // Strictly more is needed, so with 7, 9 and 9 right the first 9 stays the best.
        if (!t.best || r->rightCount() > t.best->rightCount()) // the first of the most
            t.best = r;
    }
    return t;
}

GradebookRow rowOf(const StudentRuns &student)
{
    GradebookRow row{&student, {}};
    std::vector<const RecordedTest *> tests;
    // Records whose test is null are passed over, and a test is added once, however many records
    // it has.
    for (const StudentRecord *r : student.runs)
        if (r->test() && std::find(tests.begin(), tests.end(), r->test()) == tests.end())
            tests.push_back(r->test());
    std::sort(tests.begin(), tests.end(), [](const RecordedTest *a, const RecordedTest *b) { return a->order < b->order; });
    for (const RecordedTest *test : tests)
        row.tests.push_back(attemptsAt(*test, student));
    // front() is read only inside the lambda, which does not run for a student without records.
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

Gradebook makeGradebook(const ClassView &view)
{
    Gradebook book;
    book.rows.reserve(view.students.size());
    for (const StudentRuns &student : view.students)
        book.rows.push_back(rowOf(student));
    for (const GradebookRow &row : book.rows)
        for (const TestAttempts &t : row.tests)
            if (std::find(book.tests.begin(), book.tests.end(), t.test) == book.tests.end())
                book.tests.push_back(t.test);
    std::sort(book.tests.begin(), book.tests.end(),
              [](const RecordedTest *a, const RecordedTest *b) { return a->order < b->order; });
    for (const RecordedTest *test : book.tests)
        if (!test->builtIn() && !test->fileGiven)
            book.notes.push_back(test->missingFileNote());
    return book;
}

void markDamage(Gradebook &gradebook, const Summary &summary)
{
    std::unordered_map<std::string_view, std::vector<const FileProblem *>> byFile;
    for (const FileProblem &p : summary.problems)
        if (p.line > 0)
            byFile[p.fileName].push_back(&p);
    if (byFile.empty())
        return;
    for (GradebookRow &row : gradebook.rows) {
        const StudentFile *file = nullptr;
        for (const StudentRecord *r : row.student->runs) {
            if (&r->file() == file)
                continue; // a file's records follow each other
            file = &r->file();
            const auto found = byFile.find(file->fileName);
            if (found == byFile.end())
                continue;
            // The pointer stays on the first problem found while the count grows: two files with 2
            // and 1 problems give 3.
            if (!row.damage)
                row.damage = found->second.front();
            row.damages += found->second.size();
            byFile.erase(found); // a file shown under a second name counts once
        }
    }
}
