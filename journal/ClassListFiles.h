#pragma once
// The class lists a teacher opened, read from their files as test-results
// reads its --roster files; a file that cannot be read is named with why.

#include "analysis/ClassLists.h"

#include <QString>
#include <QStringList>

#include <vector>

struct ClassListFiles
{
    std::vector<ClassList> lists;
    QStringList files;    // the files read, a list each
    QStringList classes;  // the class the teacher named for each, or none
    QStringList refusals; // "file: why", one a file left out
};

// `classes` name the class of the list at the same place, as КЛАСС= of
// --roster does; a list without one names its own.
ClassListFiles readClassListFiles(const QStringList &paths, const QStringList &classes);
