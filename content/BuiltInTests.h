#pragma once
// Every test built into a program, each under its program's name: for the
// teacher's side, which reads the records of both. A program itself names
// only its own test, and carries no other.

#include "content/Test10.h"
#include "content/Test20.h"

#include <array>
#include <string_view>

struct BuiltInTest
{
    std::string_view name; // the program's name
    const TestDefinition *definition = nullptr;
};

inline constexpr std::array BuiltInTests{BuiltInTest{"test20", &Test20}, BuiltInTest{"test10", &Test10}};

// The built-in test with `questionCount` questions a variant; null when none has.
inline const BuiltInTest *builtInTestWithQuestions(int questionCount)
{
    for (const BuiltInTest &test : BuiltInTests)
        if (test.definition->questionCount() == questionCount)
            return &test;
    return nullptr;
}

// Their numbers of questions, in the same order: what a results reader for
// both programs accepts.
inline std::array<int, BuiltInTests.size()> builtInQuestionCounts()
{
    std::array<int, BuiltInTests.size()> counts{};
    for (std::size_t i = 0; i < BuiltInTests.size(); ++i)
        counts[i] = BuiltInTests[i].definition->questionCount();
    return counts;
}
