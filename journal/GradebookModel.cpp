/*
 * Turns the gradebook lines of a reading into table cells, steered by a list of columns. The
 * headers and m_columns come from the same list, so a column number means the same cell in text,
 * numeric and grade. Each row is a pair, a student record and that student's attempts at one test,
 * looked up in the current reading at every call.
 */
#include "journal/GradebookModel.h"

#include "desktop/QtText.h"
#include "analysis/FailingGrades.h"
#include "reports/Columns.h"

namespace {

QStringList headers()
{
    QStringList headers;
    for (const GradebookColumn *column : gradebookColumns(Output::Window))
        headers << qtText(column->header);
    return headers;
}

} // namespace

GradebookModel::GradebookModel(QObject *parent) : JournalTable(headers(), parent), m_columns(gradebookColumns(Output::Window))
{
}

// Needs a reading: the base class answers 0 rows itself while there is none.
int GradebookModel::rows() const
{
    return int(reading()->gradebookLines.size());
}

// The class tells namesakes apart, and the line breaks keep the three parts from running together.
QString GradebookModel::rowKey(int row) const
{
    return name(row) + QLatin1Char('\n') + qtText(rowOf(row).first->className()) + QLatin1Char('\n')
           + qtText(rowOf(row).second->test->name);
}

QString GradebookModel::text(int row, int column) const
{
    const auto &[student, t] = rowOf(row);
    const GradebookColumn &shown = *m_columns[std::size_t(column)];
    // Null both for a column of no attempt and for an attempt the student does not have; grade and
    // count then show a dash.
    const StudentRecord *r = shown.attempt ? t->*shown.attempt : nullptr;
    switch (shown.cell) {
    case GradebookCell::Class: return qtText(student->className());
    case GradebookCell::Name: return qtText(student->name());
    case GradebookCell::Test: return qtText(t->test->name);
    case GradebookCell::Attempts: return QString::number(t->attempts);
    case GradebookCell::Grade: return r ? qtText(r->grade()) : QStringLiteral("—");
    case GradebookCell::RightCount: return r ? QString::number(r->rightCount()) : QStringLiteral("—");
    case GradebookCell::Places: return qtText(attemptPlaces(*t));
    case GradebookCell::NotCounted: return qtText(notCountedPlaces(*student, *t));
    }
    return {};
}

bool GradebookModel::numeric(int column) const
{
    const GradebookCell cell = m_columns[std::size_t(column)]->cell;
    return cell == GradebookCell::Attempts || cell == GradebookCell::RightCount;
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
    return qtText(rowOf(row).first->className());
}

QVariant GradebookModel::failing(int row) const
{
    const TestAttempts &t = *rowOf(row).second;
    // Without a best attempt this is false, not an empty value, so the filter for failing rows
    // hides the row.
    return t.best && t.best->grade() == failingMarkOf(*t.test);
}

QString GradebookModel::grade(int row, int column) const
{
    return m_columns[std::size_t(column)]->cell == GradebookCell::Grade ? text(row, column) : QString();
}
