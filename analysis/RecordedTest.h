#pragma once
// The test a record is of: one of the built-in tests, or a teacher's own,
// which its record names by its title and the fingerprint of its questions.
// Two versions of one title are two tests.

#include "content/BuiltInTests.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct OwnGradeBand
{
    int low = 0; // inclusive range of right counts
    int high = 0;
    std::string mark;
};

// One question as the teacher's tools show it, its texts shown safely.
struct QuestionTexts
{
    std::string heading;              // a built-in page's heading, or an own test's text cut short
    std::vector<std::string> lines;   // the question's text
    std::vector<std::string> options; // top to bottom
    int rightOption = 0;              // from 1

    std::string prompt() const; // the lines joined by blanks
};

// An own question's text in a table's line: its first characters, "…" where cut.
inline constexpr std::size_t QuestionHeadingCharacters = 32;

struct RecordedTest
{
    // As the teacher's tools show it: "test20", or an own test's title, with
    // its fingerprint where another version has the same title.
    std::string name;
    const TestDefinition *definition = nullptr; // a built-in test's; none for an own test's
    std::string title;                          // an own test's, as its records name it
    std::string fingerprint;                    // an own test's
    int questionCount = 0;
    int order = 0; // the built-in tests first, in their order, then the own ones as given or first read
    // An own test whose file was given: its variants' names and its grade
    // bands, best first, against which its records are checked.
    bool fileGiven = false;
    std::vector<std::string> variants{};
    std::vector<OwnGradeBand> gradeBands{};
    std::vector<std::vector<QuestionTexts>> questions{}; // the given file's: [variant - 1][question - 1]

    bool builtIn() const { return definition != nullptr; }
    // Variant `variant` (from 1) is a built-in test's, or one of the own test's file.
    std::string_view variantName(int variant) const;
    // Question k's short line: «Двенадцатый вопрос», an own test's text cut
    // short, or «Вопрос 12» where the file was not given.
    std::string_view questionHeading(int variant, int k) const;
    // Its texts, where the test's are known: none for an own test whose
    // file was not given.
    std::optional<QuestionTexts> questionTexts(int variant, int k) const;
    // How many options question k offers; 0 where the test's file was not given.
    int optionCount(int variant, int k) const;
    std::string_view gradeFor(int rightCount) const; // an own test's, from its file
    // Said of an own test whose file was not given: its records are counted
    // all the same, by their own counts.
    std::string missingFileNote() const;
};

// The built-in tests, in the order of BuiltInTests.
const std::array<RecordedTest, BuiltInTests.size()> &builtInRecordedTests();

// The built-in test with `questionCount` questions a variant; none when none has.
const RecordedTest *builtInRecordedTest(int questionCount);
