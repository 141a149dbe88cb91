#pragma once
// One question of a GIFT file, the lines between two blank lines: the kinds
// a student can answer by picking one option (one right answer among
// several, the missing word, true or false) become a TeacherQuestion;
// every other kind is refused by its name.

#include "gift/MarkedText.h"
#include "gift/TeacherTest.h"

#include <optional>
#include <span>
#include <vector>

inline constexpr int MinOptionCount = 2;
inline constexpr int MaxOptionCount = 10;

// What the missing word's place shows.
inline constexpr std::string_view MissingWordBlank = "_____";
// The two options of a true-or-false question, true first.
inline constexpr std::string_view TrueText = "Верно";
inline constexpr std::string_view FalseText = "Неверно";

// The question, or nothing with its problems added.
std::optional<TeacherQuestion> readQuestion(std::span<const SourceLine> lines, std::vector<TestProblem> &problems);
