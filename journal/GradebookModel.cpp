#include "journal/GradebookModel.h"

#include "window/QtText.h"

namespace {

enum ColumnNumber { Name, Runs, LatestTest, LatestRight, LatestGrade, BestTest, BestRight, BestGrade, Written };

QStringList headers()
{
    return {QStringLiteral("Ученик"),          QStringLiteral("Записей"),
            QStringLiteral("Последний тест"),  QStringLiteral("Последняя: правильных"),
            QStringLiteral("Последняя оценка"), QStringLiteral("Лучший тест"),
            QStringLiteral("Лучшая: правильных"), QStringLiteral("Лучшая оценка"),
            QStringLiteral("Файл записан")};
}

} // namespace

GradebookModel::GradebookModel(QObject *parent) : JournalTable(headers(), parent)
{
}

int GradebookModel::rows() const
{
    return int(journal()->report.students.students.size());
}

QString GradebookModel::text(int row, int column) const
{
    const StudentRuns &s = student(row);
    const StudentRecord &latest = *s.runs[s.latest];
    const StudentRecord &best = *s.runs[s.best];
    switch (column) {
    case Name: return qtText(s.name);
    case Runs: return QString::number(s.runs.size());
    case LatestTest: return qtText(latest.testName());
    case LatestRight: return QString::number(latest.rightCount());
    case LatestGrade: return qtText(latest.grade());
    case BestTest: return qtText(best.testName());
    case BestRight: return QString::number(best.rightCount());
    case BestGrade: return qtText(best.grade());
    default: return qtText(writtenText(latest));
    }
}

bool GradebookModel::numeric(int column) const
{
    return column == Runs || column == LatestRight || column == BestRight;
}

QStringList GradebookModel::tests(int row) const
{
    QStringList tests;
    for (const StudentRecord *r : student(row).runs)
        if (const QString test = qtText(r->testName()); !test.isEmpty() && !tests.contains(test))
            tests << test;
    return tests;
}

QString GradebookModel::name(int row) const
{
    return qtText(student(row).name);
}

QString GradebookModel::grade(int row, int column) const
{
    return column == LatestGrade || column == BestGrade ? text(row, column) : QString();
}
