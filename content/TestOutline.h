#pragma once
// What a run needs of a test, built-in or a teacher's own, at run time:
// the variants' names, each question's number of options and right option,
// the grade bands, whether each student gets an order of their own, and the
// title and fingerprint a teacher's test names its records by. The texts of
// the questions stay with the test (TestDefinition, TeacherTest): a window
// shows them from there, in the order the run gives (run/TestRun.h).

#include "content/TestDefinition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OutlineQuestion
{
    int optionCount = 0;
    int rightPosition = 0; // 1 to optionCount, in the file's order of the options
    bool fixedOrder = false; // its options stay in the file's order when the test shuffles
};

struct OutlineVariant
{
    std::string name;
    std::vector<OutlineQuestion> questions; // question k is questions[k - 1]
};

struct OutlineBand
{
    int low = 0; // inclusive range of right-answer counts
    int high = 0;
    std::string mark;
};

struct TestOutline
{
    std::string title;       // a teacher's test's; empty for a built-in test
    std::string fingerprint; // a teacher's test's (gift/Fingerprint.h); empty for a built-in test
    std::vector<OutlineVariant> variants; // every one with the same number of questions
    std::vector<OutlineBand> gradeBands;  // best first, covering 0 to that number
    bool shuffle = false; // questions and options in an order of each student's own

    int questionCount() const;
    int variantCount() const { return static_cast<int>(variants.size()); }
    const OutlineVariant &variant(int position) const { return variants.at(static_cast<std::size_t>(position - 1)); }

    // The position of the first variant named exactly `name`: whole,
    // case-sensitive, nothing trimmed.
    std::optional<int> variantNamed(std::string_view name) const;

    // The mark of the first band, best first, that holds `count`.
    std::string_view gradeFor(int count) const;
};

// A built-in test, in its own order: no title, no fingerprint, no shuffle.
TestOutline outlineOf(const TestDefinition &definition);
