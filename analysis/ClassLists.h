#pragma once
// Class lists against the gradebook: for each list, who on it has no
// consistent record of each test, and whose records are not on it. A list
// names its class on its first line ("Класс: 8А") or on the command line,
// and is then held against that class only; a list of no class is held
// against every student. Names are compared as `foldedName` folds them.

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
};

// The names of a list file, UTF-8 or Windows-1251, one a line; a first line
// "Класс: 8А" (or "Класс 8А") names the class unless `className` is given.
ClassList readClassList(std::string_view bytes, const std::string &className = {});

// The bytes of a class list file, or none with the reason it was refused.
std::optional<std::string> readClassListFile(const std::filesystem::path &path, std::string &refusal);

struct MissingTest
{
    const BuiltInTest *test = nullptr;
    std::vector<std::string> names; // on the list, with no consistent record of it
};

struct ClassListCheck
{
    std::string className;
    std::size_t listed = 0;
    std::vector<std::string> withoutRecord; // no consistent record of any test
    std::vector<MissingTest> missing;       // per test any record is of
    std::vector<std::string> offList;       // students of the class with records, not on it
};

// Lists of one class are taken as one.
std::vector<ClassListCheck> checkClassLists(const Gradebook &gradebook, const std::vector<ClassList> &lists);
