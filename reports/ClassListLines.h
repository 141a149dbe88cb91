#pragma once
// A class list held against the gradebook, as lines: a heading with the
// counts, then who on it has no record at all, whose records of a test all
// disagree, who has none of a test, and whose records are not on it. Every
// output and the teacher's window show the same lines.

#include "analysis/ClassLists.h"

#include <string>
#include <vector>

struct ClassListLine
{
    std::string what; // "нет записей", "запись не сходится", "нет записи test10", "нет в списке", ...
    std::string name;
    const RecordedTest *test = nullptr; // the test it is of; none for every test
    std::string note{}; // where to look, or who it may be: "test10, 8А/Иванов.txt, запись 2: в журнале «не учтена»"
};

// "Список класса 8А"
std::string classListTitle(const ClassListCheck &check);
// What follows "в списке": "5, нет записей — 1, не из списка — 0".
std::string classListCounts(const ClassListCheck &check);
// "Список класса 8А: в списке 5, нет записей — 1, не из списка — 0"
std::string classListHeading(const ClassListCheck &check);
std::vector<ClassListLine> classListLines(const ClassListCheck &check);

// "нет в списке: Егор Волков — возможно, это «Волков Егор» из списка"
std::string classListLineText(const ClassListLine &line);
// The line without its name, for a table's column: "нет в списке — возможно, …"
std::string classListWhat(const ClassListLine &line);
