#pragma once
// The teacher's own test files the window reads its records against, as
// test-results --test does: the same reading gives the same checks, the
// questions' texts and the keys.

#include "analysis/RecordedTest.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

struct TestFiles
{
    QStringList files; // those read, as named
    std::vector<RecordedTest> tests;
    QString problems; // why each of the others could not be read, in Russian; empty when none
};

TestFiles readTestFiles(const QStringList &paths);

// The chooser of test files, GIFT or sealed, opened in `folder`; none when cancelled.
QStringList chooseTestFiles(QWidget *parent, const QString &folder);
