#pragma once
// The teacher's own tests named by --test, read from their files into the
// tests the summary checks their records against.

#include "analysis/RecordedTest.h"

#include <filesystem>
#include <vector>

// False, with every problem of every file said on the error output, when a
// file cannot be read or is no good test.
bool readGivenTests(const std::vector<std::filesystem::path> &files, std::vector<RecordedTest> &tests);
