#pragma once
// Who failed: for each test and class, the students whose attempt that
// counts has the test's lowest mark («2» for the built-in tests). The attempt that counts is the gradebook's best (the
// most right answers, the earliest such), so a retake that did better takes
// a student off the list.

#include "analysis/Gradebook.h"
#include "analysis/TestMarks.h"

#include <string_view>
#include <vector>

struct FailingStudent
{
    const GradebookRow *row = nullptr;
    const TestAttempts *attempts = nullptr; // its best is the attempt that counts
};

struct FailingList
{
    const RecordedTest *test = nullptr;
    std::string_view className; // empty outside any class folder
    std::string_view mark;      // the test's lowest
    std::vector<FailingStudent> students; // in the gradebook's order
};

// A list a test and class with anyone on it, by test in the built-in order,
// then by class in the gradebook's order. Points into the gradebook.
std::vector<FailingList> failingLists(const Gradebook &gradebook);
