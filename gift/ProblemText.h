#pragma once
// The problems of a test file as the teacher reads them: one line each,
// "FILE: строка L, столбец C: message" (the file's own problems without the
// place), and a last line that counts them. What --check prints and the
// student's program shows in its box.

#include "gift/TestProblem.h"

#include <string>
#include <string_view>
#include <vector>

std::string problemText(std::string_view fileName, const std::vector<TestProblem> &problems);
