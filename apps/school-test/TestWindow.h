#pragma once
// Giving a teacher's test to a student, in the window: what the program
// does when it is started without one of the teacher's options. The test
// is the file named, else the one test file in the working folder, else the
// one the student picks in a file chooser; a file with problems is refused
// in a box with the messages --check prints.

#include "gift/TeacherTest.h"

#include <filesystem>
#include <optional>

// The one test file in the working folder, else the one picked in a file
// chooser; none when the chooser is closed.
std::optional<std::filesystem::path> chosenTestFile();

// The test in the file; none, once a box has shown its problems, when it
// has any or cannot be read.
std::optional<TeacherTest> openedTest(const std::filesystem::path &path);

int runTestWindow(int argc, char *argv[], const std::optional<std::filesystem::path> &file);
