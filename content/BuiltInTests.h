#pragma once
// The tests built into the programs, each under its program's name. Whoever
// needs "the test of this record" or "the test of this program" finds it here.

#include "TestDefinition.h"

#include <array>
#include <string_view>

extern const TestDefinition Test20; // twenty questions a variant
extern const TestDefinition Test10; // ten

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
