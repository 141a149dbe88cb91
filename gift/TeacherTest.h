#pragma once
// A teacher's own test as read from its file: the runtime counterpart of a
// built-in TestDefinition, with any number of variants, questions and
// options, and the line each question starts on for the messages about it.

#include "content/TestOutline.h"

#include <string>
#include <vector>

struct TeacherQuestion
{
    std::string heading;              // the question's ::title::, or empty
    std::string prompt;               // its text, lines joined by '\n'
    std::vector<std::string> options; // top to bottom
    int correctPosition = 0;          // 1 to options.size()
    int line = 0;                     // where the question starts in its file
    bool trueFalse = false;           // {T} or {F}: «Верно» and «Неверно», in that order

    const std::string &optionText(int position) const { return options.at(static_cast<std::size_t>(position - 1)); }
};

struct TeacherVariant
{
    std::string name;
    std::vector<TeacherQuestion> questions; // question k is questions[k - 1]
};

// The same band as a run's (content/TestOutline.h).
using TeacherGradeBand = OutlineBand;

struct TeacherTest
{
    std::string title;
    std::vector<TeacherVariant> variants;     // every one with the same number of questions
    std::vector<TeacherGradeBand> gradeBands; // best first, from that number down to 0
    bool shuffle = false;                     // questions and options in an order of each student's own

    int questionCount() const { return variants.empty() ? 0 : static_cast<int>(variants.front().questions.size()); }
};
