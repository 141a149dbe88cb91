#pragma once
// A class list held against the gradebook, as lines: a heading with the
// counts, then who on it has no record at all, who has none of a test, and
// whose records are not on it. Every output and the teacher's window show
// the same lines.

#include "analysis/ClassLists.h"

#include <string>
#include <vector>

struct ClassListLine
{
    std::string what; // "нет записей", "нет записи test10" or "нет в списке"
    std::string name;
    const BuiltInTest *test = nullptr; // the test it has no record of; none for every test
};

// "Список класса 8А"
std::string classListTitle(const ClassListCheck &check);
// What follows "в списке": "5, нет записей — 1, не из списка — 0".
std::string classListCounts(const ClassListCheck &check);
// "Список класса 8А: в списке 5, нет записей — 1, не из списка — 0"
std::string classListHeading(const ClassListCheck &check);
std::vector<ClassListLine> classListLines(const ClassListCheck &check);
