#pragma once
// One thing wrong with a test file, where it is: line and column from 1, in
// characters; line 0 for the file as a whole.

#include <string>

struct TestProblem
{
    int line = 0;
    int column = 0;
    std::string message; // Russian, for the teacher
};
