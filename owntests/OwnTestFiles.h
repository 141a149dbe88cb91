#pragma once
// The teacher's own tests named by their files, read into the tests the
// summary checks their records against: test-results --test and the
// teacher's window read them alike.

#include "analysis/RecordedTest.h"
#include "gift/TeacherTest.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The test as its records name it: the title and the fingerprint, and what
// a record is checked against, its texts shown safely.
RecordedTest recordedTestOf(const TeacherTest &test);

// The tests in `files`, each file that cannot be read or is no good test
// left out. Returns every problem of those files, one a line, each line
// begun by `prefix` and the file's name; empty when all were read.
std::string readOwnTests(const std::vector<std::filesystem::path> &files, std::vector<RecordedTest> &tests,
                         std::string_view prefix = {});

// Whether a file in a results folder is one of this system's own: a report
// of the teacher's tools, or a sealed copy of a test that the students open
// from the class's folder. Neither is a student's, nor a problem.
bool isToolsOwnFile(std::string_view bytes);
