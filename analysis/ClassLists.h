#pragma once
// Class lists against the gradebook: for each list, who on it has no
// record, whose records of a test given to the class all disagree, who has
// none of such a test, and whose records are not on it. A list's class is
// named on its first line ("Класс: 8А") or on the command line, or else is
// the class folder its file is named for ("9В.txt" for "9В/"); a list of no
// class is held against every student, or those of the class chosen. With
// a class chosen, only that class's lists are held. Names are compared as `foldedName` folds them.

#include "analysis/Gradebook.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ClassList
{
    std::string className; // empty: the list names no class
    std::vector<std::string> names;
    // The tests its lines "Тест: test10" say the class was given; without
    // any, each test a student of the class has a record of.
    std::vector<std::string> tests{};
    std::string fileName{}; // its file's name without the suffix, shown safely
};

// The names of a list file, UTF-8 or Windows-1251, one a line; a first line
// "Класс: 8А" (or "Класс 8А") names the class unless `className` is given,
// and lines "Тест: test10" name the tests the class was given.
ClassList readClassList(std::string_view bytes, const std::string &className = {});

// The list of a file, or none with the reason it was refused.
std::optional<ClassList> readClassListFile(const std::filesystem::path &path, const std::string &className,
                                           std::string &refusal);

// The class the list is held against: its own, or the class folder among
// `classFolders` its file is named for; empty for every student.
std::string classOfList(const ClassList &list, const std::vector<std::string> &classFolders);

struct NotAgreeing
{
    std::string name;
    const StudentRecord *record = nullptr; // its first record of the test, which the gradebook names as not counted
};

struct MissingTest
{
    const RecordedTest *test = nullptr;
    std::vector<std::string> names; // on the list, with no record of it, but some of another
    std::vector<NotAgreeing> notAgreeing; // on the list, whose records of it all disagree
};

struct ClassListCheck
{
    std::string className;
    std::size_t listed = 0;
    std::vector<std::string> withoutRecord; // no record of any test
    std::vector<MissingTest> missing;       // per test given to the class
    std::vector<std::string> unknownTests;  // named by a "Тест:" line, of no test known
    std::vector<std::string> offList;       // students of the class with records, not on it
    std::vector<std::pair<std::string, std::string>> maybeSame; // off the list, and a name on it with no record
};

// Lists of one class are taken as one. `classFolders` are the summary's,
// `onlyClass` the class chosen, if any.
std::vector<ClassListCheck> checkClassLists(const Gradebook &gradebook, const std::vector<ClassList> &lists,
                                            const std::vector<std::string> &classFolders = {},
                                            const std::string &onlyClass = {});
