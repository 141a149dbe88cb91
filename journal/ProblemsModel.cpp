/*
 * Lays out the problems of the current reading as a table of three columns, making each cell on
 * demand from the reading's summary.
 */
#include "journal/ProblemsModel.h"

#include "desktop/QtText.h"

ProblemsModel::ProblemsModel(QObject *parent)
    : JournalTable({QStringLiteral("Файл"), QStringLiteral("Строка"), QStringLiteral("Причина")}, parent)
{
}

// Joins all three columns, so problems differing only in line or reason have different keys.
QString ProblemsModel::rowKey(int row) const
{
    return text(row, 0) + QLatin1Char('\n') + text(row, 1) + QLatin1Char('\n') + text(row, 2);
}

int ProblemsModel::rows() const
{
    return int(reading()->summary.problems.size());
}

QString ProblemsModel::text(int row, int column) const
{
    const FileProblem &p = problem(row);
    switch (column) {
    case 0: return qtText(p.fileName);
    // A line number of 0 or less leaves the cell empty.
    case 1: return p.line > 0 ? QString::number(p.line) : QString();
    default: return qtText(p.text);
    }
}

QString ProblemsModel::name(int row) const
{
    return qtText(problem(row).fileName);
}
