#pragma once
// A GIFT file as a teacher's test. Questions are separated by blank lines;
// "$CATEGORY:" lines split the file into variants, each named by its
// category's last level ("$CATEGORY: $course$/8 класс/Вариант 2" is
// "Вариант 2"); a file without them is one variant, "Вариант 1". Lines
// that begin with "//" are comments, those with SettingsPrefix the test's
// settings (TestSettings.h).

#include "gift/TeacherTest.h"
#include "gift/TestProblem.h"

#include <string_view>
#include <vector>

inline constexpr int MaxQuestionsPerVariant = 200;
inline constexpr std::string_view CategoryPrefix = "$CATEGORY:";
inline constexpr std::string_view SingleVariantName = "Вариант 1";

struct TestReading
{
    TeacherTest test;                  // whole only when there is no problem
    std::vector<TestProblem> problems; // in the order of the file

    bool ok() const { return problems.empty(); }
};

// The test the UTF-8 text holds, titled `defaultTitle` unless it names its own.
TestReading readGift(std::string_view text, std::string_view defaultTitle);
