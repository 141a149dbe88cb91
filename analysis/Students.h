#pragma once
// The runs grouped by student. Names are compared as `foldedName` folds
// them; names a letter or two apart are reported, never merged: two
// students may be called so.

#include "analysis/Summary.h"

#include <algorithm>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Its texts are those of its first file: a school of a million one-record
// files has a million students.
struct StudentRuns
{
    std::string_view name;                   // as the first file spells it
    std::vector<const StudentRecord *> runs; // in the order they were written
    std::string_view className{};            // the folder of its files; a student is a name in a class
    // Files it shows under a second name of theirs, a hard link, if any:
    // the figures count their runs under their first name only.
    std::unique_ptr<std::vector<const StudentFile *>> shownUnderOtherName{};

    bool countedHere(const StudentRecord &run) const
    {
        return !shownUnderOtherName
               || std::find(shownUnderOtherName->begin(), shownUnderOtherName->end(), &run.file())
                      == shownUnderOtherName->end();
    }
};

// Two names of one class a letter or two apart: "возможно, один ученик".
struct MaybeSame
{
    std::string_view className;
    std::string first, second; // as first spelt, in the order of their folded names
};

struct ClassView
{
    std::vector<StudentRuns> students;                  // by class, then by name, in Russian order
    std::vector<MaybeSame> maybeSame; // "возможно, один ученик", within a class
    std::deque<std::string> labels; // the names shown of files of no name, where they stay put
};

// Whether two names may be one student's: a letter or two apart, as
// written or with their words in any order ("Волков Егор", "Егор Волков"),
// long enough not to be so by chance, and of different letters ("Ученик 3"
// and "Ученик 8" are two).
bool mayBeOneStudent(std::string_view a, std::string_view b);

// The names of a class list, one a line, UTF-8 or Windows-1251.
std::vector<std::string> readRoster(std::string_view bytes);

// When the record's file was last written, in local time.
std::tm writtenTime(const StudentRecord &record);

// The view points into the summary, which must outlive it.
ClassView classView(const Summary &summary);
ClassView classView(const Summary &&) = delete;
