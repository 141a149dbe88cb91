/*
 * Turns the item analysis of a reading into a table with one row for each question of each
 * variant. aboutToShow fills m_rows with pairs of a variant and a question index, and variant()
 * and figures() lead from a row number back to the analysis for the text and key methods.
 */
#include "journal/QuestionsModel.h"

#include "desktop/QtText.h"
#include "journal/ClassFigures.h"

namespace {

std::vector<const ItemColumn *> tableColumns()
{
    std::vector<const ItemColumn *> columns;
    for (const ItemColumn &column : itemColumns())
        if (shownIn(column, Output::Window))
            columns.push_back(&column);
    return columns;
}

QStringList headers()
{
    QStringList headers;
    for (const ItemColumn *column : tableColumns())
        headers << qtText(column->header);
    return headers;
}

} // namespace

// The headers and m_columns both come from tableColumns(), so a column number means the same in
// each.
QuestionsModel::QuestionsModel(QObject *parent) : JournalTable(headers(), parent), m_columns(tableColumns())
{
}

const VariantAnalysis &QuestionsModel::variant(int row) const
{
    return *m_rows[std::size_t(row)].first;
}

const QuestionFigures &QuestionsModel::figures(int row) const
{
    return variant(row).questions[m_rows[std::size_t(row)].second];
}

QString QuestionsModel::rowKey(int row) const
{
    // Built from the test, variant and question, not the row number, so a question keeps its key
    // when the rows are rebuilt.
    const VariantAnalysis &a = variant(row);
    return qtText(a.testName) + QLatin1Char('\n') + QString::number(a.variant) + QLatin1Char('\n')
           + QString::number(figures(row).question);
}

int QuestionsModel::rows() const
{
    return int(m_rows.size());
}

QString QuestionsModel::text(int row, int column) const
{
    const ItemColumn &c = *m_columns[std::size_t(column)];
    if (c.text)
        return qtText(c.text(variant(row), figures(row)));
    return qtText(numberText(c, c.number(variant(row), figures(row))));
}

bool QuestionsModel::numeric(int column) const
{
    return m_columns[std::size_t(column)]->number != nullptr;
}

QStringList QuestionsModel::tests(int row) const
{
    return {qtText(variant(row).testName)};
}

void QuestionsModel::setClass(const std::string &className)
{
    if (className == m_class)
        return;
    // Stored first, since aboutToShow picks the rows by it.
    m_class = className;
    showAgain();
}

void QuestionsModel::aboutToShow(const FolderReading &next)
{
    // The pairs hold borrowed pointers, so rows of the earlier reading must not stay.
    m_rows.clear();
    for (const VariantAnalysis *a : classFigures(next.report, m_class))
        for (std::size_t q = 0; q < a->questions.size(); ++q)
            m_rows.emplace_back(a, q);
}
