#include "journal/GradebookModel.h"

#include "desktop/QtText.h"
#include "reports/Wording.h"

namespace {

enum ColumnNumber { Class, Name, Test, Attempts, FirstGrade, FirstRight, LatestGrade, LatestRight, BestGrade, BestRight, NotCounted };

QStringList headers()
{
    return {QStringLiteral("Класс"),          QStringLiteral("Ученик"),          QStringLiteral("Тест"),
            QStringLiteral("Попыток"),        QStringLiteral("Первая: оценка"),   QStringLiteral("Первая: верных"),
            QStringLiteral("Последняя: оценка"), QStringLiteral("Последняя: верных"), QStringLiteral("Лучшая: оценка"),
            QStringLiteral("Лучшая: верных"), QStringLiteral("Не учтены (не сходятся)")};
}

const StudentRecord *attemptOf(const TestAttempts &t, int column)
{
    return column < LatestGrade ? t.first : column < BestGrade ? t.latest : t.best;
}

} // namespace

GradebookModel::GradebookModel(QObject *parent) : JournalTable(headers(), parent)
{
}

// The rows of the reading about to be shown, before it is.
void GradebookModel::aboutToShow(const FolderReading &next)
{
    m_rows.clear();
    for (const GradebookRow &row : next.report.gradebook.rows)
        for (const TestAttempts &t : row.tests)
            m_rows.emplace_back(&row, &t);
}

int GradebookModel::rows() const
{
    return int(m_rows.size());
}

QString GradebookModel::rowKey(int row) const
{
    return name(row) + QLatin1Char('\n') + qtText(rowOf(row).first->className()) + QLatin1Char('\n')
           + qtText(rowOf(row).second->test->name);
}

QString GradebookModel::text(int row, int column) const
{
    const auto &[student, t] = rowOf(row);
    switch (column) {
    case Class: return qtText(student->className());
    case Name: return qtText(student->name());
    case Test: return qtText(t->test->name);
    case Attempts: return QString::number(t->attempts);
    case NotCounted: {
        QStringList places;
        for (const StudentRecord *r : t->notCounted)
            places << qtText(attemptPlace(*r));
        return places.join(QStringLiteral("; "));
    }
    default:
        const StudentRecord *r = attemptOf(*t, column);
        if (!r)
            return QStringLiteral("—");
        return (column - FirstGrade) % 2 == 0 ? qtText(r->grade()) : QString::number(r->rightCount());
    }
}

bool GradebookModel::numeric(int column) const
{
    return column == Attempts || column == FirstRight || column == LatestRight || column == BestRight;
}

QStringList GradebookModel::tests(int row) const
{
    return {qtText(rowOf(row).second->test->name)};
}

QString GradebookModel::name(int row) const
{
    return qtText(rowOf(row).first->name());
}

QVariant GradebookModel::classOf(int row) const
{
    return text(row, Class);
}

QString GradebookModel::grade(int row, int column) const
{
    return column == FirstGrade || column == LatestGrade || column == BestGrade ? text(row, column) : QString();
}
