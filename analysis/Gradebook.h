#pragma once
// The gradebook: one row a student (a name in a class), and for each test
// the attempts whose counts agree with their marks, with the first, the
// latest and the best of them. A record that does not agree is kept aside,
// never chosen.

#include "analysis/Students.h"

#include <string>
#include <vector>

struct TestAttempts
{
    const RecordedTest *test = nullptr;
    std::size_t attempts = 0;                      // consistent ones
    std::vector<const StudentRecord *> notCounted; // that disagree with themselves
    const StudentRecord *first = nullptr;          // none without a consistent attempt
    const StudentRecord *latest = nullptr;
    const StudentRecord *best = nullptr; // the most right answers, the earliest such
};

// A school of a million one-record files has a million rows: a row holds
// no text of its own, only where its student is in the class view.
struct GradebookRow
{
    const StudentRuns *student = nullptr;
    std::vector<TestAttempts> tests; // in the order of the tests, those with a record
    bool severalFiles = false;       // the student's records come from more than one file
    const StudentFile *sharedFile = nullptr; // a file of its records that has other names too, shown under each
    // The places its files could not be read at: an attempt cut off or
    // damaged, which counts nowhere; the first of them, and how many.
    const FileProblem *damage = nullptr;
    std::size_t damages = 0;

    std::string_view className() const { return student->className; } // empty outside any class folder
    std::string_view name() const { return student->name; }
};

struct Gradebook
{
    std::vector<GradebookRow> rows; // by class, then by name, in Russian order
    std::vector<const RecordedTest *> tests; // the tests any record is of
    std::vector<std::string> notes; // on what the gradebook could not show in full: an own test's file not given
};

// Points into the class view and its records, which must outlive it.
Gradebook makeGradebook(const ClassView &view);

// Marks each row whose files hold a place that could not be read with the
// summary's problem there.
void markDamage(Gradebook &gradebook, const Summary &summary);
