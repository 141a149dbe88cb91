#pragma once
// What the collected results files hold: every record read, checked against
// its test, and every file or line that could not be read.

#include "content/BuiltInTests.h"
#include "record/ResultsReader.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One results file read, shared by its records.
struct StudentFile
{
    std::string student;  // the file name without ".txt", shown safely
    std::string fileName; // the path, shown safely
    std::filesystem::file_time_type written{}; // when it was last written: the record holds no date
    std::deque<std::string> ownTexts{}; // what its records hold that no test does, shown safely; they stay put
};

// Which questions a record counts right: question k at bit k - 1.
class Marks
{
public:
    Marks() = default;
    explicit Marks(const std::vector<bool> &marks);

    int questionCount() const { return m_count; }
    bool right(int k) const { return (m_bits >> (k - 1)) & 1U; }
    int rightCount() const { return std::popcount(m_bits); }

private:
    static_assert(MaxQuestionCount <= 32);
    std::uint32_t m_bits = 0;
    std::uint8_t m_count = 0;
};

// A record as the summary keeps it: a million of them fit in memory.
struct StudentRecord
{
    const StudentFile *file = nullptr;
    int number = 0; // 1-based, within its file
    int firstLine = 0;
    const BuiltInTest *test = nullptr; // by the number of question lines
    int variant = 0;                   // 0 when the name is no variant of the test
    int wrongCount = 0;
    int rightCount = 0;
    Marks marks;
    std::string_view variantName{};    // the variant's own, or the line as written in its file's texts
    std::string_view grade{};          // a grade mark, or the line as written in its file's texts
    std::vector<std::string> faults{}; // where the record disagrees with itself

    const std::string &student() const { return file->student; }
    std::string_view testName() const { return test ? test->name : std::string_view(); }
};

struct FileProblem
{
    std::string fileName;
    int line = 0; // 0 for the file as a whole
    std::string text;
    bool spoilsTheSummary = true; // false for a file in a folder that is no results file at all
};

// Files and records are kept where they were first put: records point to
// their file and the class view to its records. So a summary moves, but is
// never copied.
struct Summary
{
    Summary() = default;
    Summary(Summary &&) = default;
    Summary &operator=(Summary &&) = default;
    Summary(const Summary &) = delete;

    std::deque<StudentFile> files; // the results files read
    std::deque<StudentRecord> records;
    std::vector<FileProblem> problems;
    std::vector<std::filesystem::path> inputs; // every file looked at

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

// The same, telling `goOn` after each batch how many of the files found have
// been read; when it answers false, reading stops and the summary holds the
// files read so far.
using ReadingProgress = std::function<bool(std::size_t filesRead, std::size_t files)>;
Summary summarize(const std::vector<std::filesystem::path> &paths, const ReadingProgress &goOn);

std::string_view studentLabel(const std::string &student); // a name for the anonymous file
void appendMarks(std::string &out, const Marks &marks); // "++-+…"
