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

struct ClassView
{
    std::vector<StudentRuns> students;                  // by class, then by name, in Russian order
    std::vector<std::pair<std::string, std::string>> maybeSame; // "возможно, один ученик"
    std::deque<std::string> labels; // the names shown of files of no name, where they stay put
};

// The names of a class list, one a line, UTF-8 or Windows-1251.
std::vector<std::string> readRoster(std::string_view bytes);

// When the record's file was last written, in local time.
std::tm writtenTime(const StudentRecord &record);

// The view points into the summary, which must outlive it.
ClassView classView(const Summary &summary);
ClassView classView(const Summary &&) = delete;
