#pragma once
// What the collected results files hold: every record read, checked against
// its test, and every file or line that could not be read.

#include "analysis/InputPaths.h"
#include "analysis/RecordedTest.h"
#include "record/ResultsReader.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One results file read, shared by its records. It stays where it was made
// for as long as its summary lives, so that its records can point to it.
// A school of a million one-record files has a million of them: its texts
// are its path's, and its class's the summary's.
struct StudentFile
{
    std::string fileName; // the path, shown safely, its name at its end
    std::filesystem::file_time_type written{}; // when it was last written: the record holds no date
    std::vector<std::string> ownTexts{}; // what its records hold that no test does, shown safely
    std::string_view className{}; // the folder that holds it, under the folder named; none for a file named
    std::size_t firstRecord = 0; // its records' place among the summary's, up to the next file's
    // The same file under another name of its own (a hard link), which
    // shows its records too; that one's own is the next such name.
    StudentFile *otherName = nullptr;

    // `nameLength`: the bytes of the file's name at the end of `fileName`.
    StudentFile(std::string fileName, std::size_t nameLength, std::filesystem::file_time_type written);

    std::string_view student() const; // the file's name without ".txt"
    StudentFile(const StudentFile &) = delete;
    StudentFile &operator=(const StudentFile &) = delete;

private:
    std::size_t m_nameLength; // what `fileName` ends with, whatever of the path before it is cut off
};

// Which questions a record counts right: question k at bit k - 1. A
// teacher's own test may have up to 200 questions; the marks of more than
// 32 are kept apart.
class Marks
{
public:
    Marks() = default;
    explicit Marks(const std::vector<bool> &marks);

    int questionCount() const { return m_count; }
    bool right(int k) const { return m_more ? (*m_more)[std::size_t(k - 1)] : ((m_bits >> (k - 1)) & 1U) != 0; }
    int rightCount() const;
    std::uint32_t bits() const { return m_bits; } // question k at bit k - 1, of the first 32

private:
    static_assert(MaxQuestionCount <= 32);
    std::unique_ptr<const std::vector<bool>> m_more; // all of them, where there are more than 32
    std::uint32_t m_bits = 0;
    std::uint16_t m_count = 0;
};

// A record as the summary keeps it: a million of them fit in memory. It is
// made whole from the record its file holds, points to that file, and is
// never copied; its variant's name and grade are the test's own texts, or
// the file's own where they belong to no test, found by index.
class StudentRecord
{
public:
    // Takes the texts of `read` that no test holds into `file`, and checks
    // the record against its test.
    StudentRecord(StudentFile &file, int number, const ReadRecord &read);
    StudentRecord(StudentRecord &&) = default;
    StudentRecord(const StudentRecord &) = delete;
    StudentRecord &operator=(const StudentRecord &) = delete;

    const StudentFile &file() const { return *m_file; }
    std::string_view student() const { return m_file->student(); }
    int number() const { return m_number; } // 1-based, within its file
    int firstLine() const { return m_firstLine; }
    // A built-in test's by the number of question lines, an own test's by its
    // title and fingerprint; none for no test's.
    const RecordedTest *test() const { return m_test; }
    std::string_view testName() const { return m_test ? std::string_view(m_test->name) : std::string_view(); }
    bool ownTest() const { return m_ownTestText != NoText; }
    const std::string &ownTestTitle() const { return m_file->ownTexts[m_ownTestText]; }
    const std::string &ownTestFingerprint() const { return m_file->ownTexts[m_ownTestText + 1]; }
    // The own test its title and fingerprint name, once the summary knows
    // its tests; a record of a different number of questions disagrees.
    void setOwnTest(const RecordedTest &test);
    int variant() const { return m_variant; } // 0 when the name is no variant of the test
    std::string_view variantName() const;
    int wrongCount() const { return m_wrongCount; }
    int rightCount() const { return m_rightCount; }
    std::string_view grade() const;
    const Marks &marks() const { return m_marks; }
    const std::vector<std::string> &faults() const; // where it disagrees with itself

private:
    static constexpr std::uint32_t NoText = UINT32_MAX;

    std::vector<std::string> faultsFound() const;

    // In 80 bytes: a million of them are gone over pass after pass.
    const StudentFile *m_file;
    int m_number = 0;
    int m_firstLine = 0;
    const RecordedTest *m_test = nullptr;
    std::unique_ptr<const std::vector<std::string>> m_faults; // none for a record that agrees
    int m_wrongCount = 0;
    int m_rightCount = 0;
    Marks m_marks;
    int m_variant = 0;
    std::uint32_t m_ownVariantText = NoText; // in the file's ownTexts, when no variant of the test
    std::uint32_t m_gradeBand = NoText;      // in the test's bands, when one of its marks
    std::uint32_t m_ownGradeText = NoText;   // in the file's ownTexts otherwise
    std::uint32_t m_ownTestText = NoText;    // an own test's title in the file's ownTexts, its fingerprint next
};

struct FileProblem
{
    std::string fileName;
    int line = 0; // 0 for the file as a whole
    std::string text;
    bool spoilsTheSummary = true; // false for a file in a folder that is no results file at all
    bool secondName = false;      // a file already read under another name
    bool namedUnread = false;     // a path the teacher named that could not be read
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

    std::deque<std::unique_ptr<StudentFile>> files; // the results files read
    std::deque<std::unique_ptr<StudentFile>> otherNames; // a file's second names: no records of their own
    std::vector<StudentRecord> records; // in one block: every figure and table goes through them in turn
    std::deque<RecordedTest> ownTests; // the teachers' own tests the records name, as first read
    std::vector<FileProblem> problems;
    InputPaths inputs; // every file looked at, as the system names it
    std::string onlyClass;                 // the class chosen, if any
    std::vector<std::string> classFolders; // every class folder found, of the class chosen or not
    std::deque<std::string> classNames;    // the classes the files are of, where they stay put

    bool allSound() const;
    bool anyFileTwice() const; // under two names, read once
    bool hasClasses() const;   // any file in a class folder
};

// Whether a file found in a folder, in which no record begins, is one of
// the system's own (a report the tools wrote there, a sealed copy of a
// test): such a file is passed over without a word, where any other is
// named as skipped. They are known by their writers, which sit above the
// reading, so the caller gives the check.
using OwnFileCheck = std::function<bool(std::string_view bytes)>;

// Reads the files named, and every file of the folders named and of the
// folders within them (a long student name leaves its file without ".txt");
// the current folder when nothing is named. Missing paths become problems.
// A file's class is the folder that holds it, as a path under the folder
// named ("8А", "2026/8А"). With `onlyClass`, only the files of that class
// are read (compared as names are: "8а" is "8А"). `givenTests` are the own
// tests whose files the teacher gave, against which their records are checked.
Summary summarize(const std::vector<std::filesystem::path> &paths, const std::string &onlyClass = {},
                  const std::vector<RecordedTest> &givenTests = {}, const OwnFileCheck &isOwnFile = {});

// The same, telling `goOn` after each batch how many of the files found have
// been read; when it answers false, reading stops and the summary holds the
// files read so far.
using ReadingProgress = std::function<bool(std::size_t filesRead, std::size_t files)>;
Summary summarize(const std::vector<std::filesystem::path> &paths, const ReadingProgress &goOn,
                  const std::string &onlyClass = {}, const std::vector<RecordedTest> &givenTests = {},
                  const OwnFileCheck &isOwnFile = {});


// "один файл под двумя именами: 8А/Иванов.txt и 8А/Аверин.txt"
std::string otherNamesNote(const StudentFile &file);
void appendMarks(std::string &out, const Marks &marks); // "++-+…"
