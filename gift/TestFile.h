#pragma once
// A test file, GIFT or sealed, read into a teacher's test: what the check,
// the seal and the student's program all start from.

#include "gift/GiftReader.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The title of a test that names none: its file's name without the folder
// and the extension ("Контрольная 8А.gift" is "Контрольная 8А").
std::string titleOfFile(const std::filesystem::path &path);

// The test in the file's bytes, GIFT in any of its encodings or sealed.
TestReading readTestBytes(std::string_view bytes, std::string_view defaultTitle);

// The test in the file; a file that cannot be read is a problem of line 0.
TestReading readTestFile(const std::filesystem::path &path);

struct SealedCopy
{
    std::string bytes;                 // empty when the test has problems
    std::vector<TestProblem> problems; // the test's
};
// The sealed copy of the GIFT (or sealed) file's bytes, which reads as the
// same test as the file.
SealedCopy sealTestBytes(std::string_view bytes, std::string_view defaultTitle);

// A test file is small: 200 questions of a few variants take a few hundred
// kilobytes; a larger file is no test.
inline constexpr std::uintmax_t MaxTestFileBytes = 16u << 20;

// The whole file's bytes; false when it cannot be read, with the reason in
// Russian: a regular file only (a pipe is not waited for), MaxTestFileBytes
// at most.
bool readWholeFile(const std::filesystem::path &path, std::string &bytes, std::string &error);

// The names test files go by: a teacher's GIFT file, and the students'
// sealed copy (SEALED_TEST_EXTENSION in the build, which the desktop's file
// types share).
inline constexpr std::string_view GiftExtension = ".gift";
extern const std::string_view SealedExtension;

// Whether the name ends in either, in capitals or not.
bool isTestFileName(const std::filesystem::path &path);

// The test files in the folder, links followed: its regular files with such
// a name, in the order of their names; none when it cannot be read.
std::vector<std::filesystem::path> testFilesIn(const std::filesystem::path &folder);
