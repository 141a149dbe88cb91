#pragma once
// Reads the records back out of a results file's bytes. Whatever cannot be
// read is named by its line, and reading goes on at the next record.

#include "record/ResultRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ReadRecord
{
    ResultRecord record;
    int firstLine = 0; // 1-based
    int number = 0;    // 1-based, counting every record begun in the file, broken ones too
};

struct ReadProblem
{
    int line = 0; // 1-based; 0 for the file as a whole
    std::string text;
};

struct ResultsFileContents
{
    std::vector<ReadRecord> records;
    std::vector<ReadProblem> problems;
    bool resultsFile = true; // false when no record even begins in it: then no line of it is quoted
};

// Of the lines a file could not be read at, the first so many are named,
// and the rest counted: a damaged or hostile file may have millions.
inline constexpr std::size_t MostProblemsNamed = 100;

// A built-in test's record ends after as many question lines as one of
// `questionCounts`, the tests the reader is for; an own test's, after its
// last question line (at most RecordLayout::MaxOwnQuestionCount).
ResultsFileContents readResults(std::string_view bytes, std::span<const int> questionCounts);

inline constexpr std::size_t QuotedCharacters = 60; // of a file's own text shown in a message

// A file's own text in a message, between «»: a line of a million
// characters shows its first QuotedCharacters and "…".
std::string quotedInMessage(std::string_view utf8);
