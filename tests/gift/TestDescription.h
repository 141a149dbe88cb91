#pragma once
// A teacher's test as short lines to compare: each question as
// "variant | heading | prompt | option; option; ... | right position", the
// position of a true-or-false question's answer marked "{T/F}",
// and the reading's problems as "line:column: message".

#include "gift/GiftReader.h"

#include <string>

inline std::string describeQuestions(const TeacherTest &test)
{
    std::string out;
    for (const TeacherVariant &variant : test.variants)
        for (const TeacherQuestion &question : variant.questions) {
            out += variant.name + " | " + question.heading + " | " + question.prompt + " |";
            for (const std::string &option : question.options)
                out += " " + option + ";";
            out += " | " + std::to_string(question.correctPosition) + (question.trueFalse ? " {T/F}\n" : "\n");
        }
    return out;
}

inline std::string describeProblems(const TestReading &reading)
{
    std::string out;
    for (const TestProblem &problem : reading.problems)
        out += std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": " + problem.message + "\n";
    return out;
}
