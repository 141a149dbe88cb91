#pragma once
// What the collected results files hold: every record read, checked against
// its test, and every file or line that could not be read.

#include "ResultsReader.h"
#include "TestDefinition.h"

#include <filesystem>
#include <string>
#include <vector>

struct StudentRecord
{
    std::string student;       // the file name without ".txt", shown safely
    std::string fileName;
    int number = 0;            // 1-based, within its file
    int firstLine = 0;
    ResultRecord record;
    std::filesystem::file_time_type written{}; // when its file was last written: the record holds no date
    const TestDefinition *test = nullptr; // by the number of question lines
    std::string testName{};    // "test20" or "test10"
    int variant = 0;           // 0 when the name is no variant of the test
    std::vector<std::string> faults{}; // where the record disagrees with itself
};

struct FileProblem
{
    std::string fileName;
    int line = 0; // 0 for the file as a whole
    std::string text;
    bool spoilsTheSummary = true; // false for a file in a folder that is no results file at all
};

struct Summary
{
    std::vector<StudentRecord> records;
    std::vector<FileProblem> problems;
    std::vector<std::filesystem::path> inputs; // every file looked at
    int filesRead = 0;

    bool allSound() const;
};

struct InputFile
{
    std::filesystem::path path;
    bool named = false; // named by the teacher rather than found in a folder
};

// The files named, and every file of the folders named (a long student
// name leaves its file without ".txt"); the current folder when nothing is
// named. Missing paths become problems.
std::vector<InputFile> collectFiles(const std::vector<std::filesystem::path> &paths,
                                    std::vector<FileProblem> &problems);

Summary summarize(const std::vector<std::filesystem::path> &paths);

std::string studentLabel(const std::string &student); // a name for the anonymous file
std::string marksText(const ResultRecord &record);    // "++-+…"
