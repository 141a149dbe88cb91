/*
 * Filters rows that a second proxy beneath, m_sorted, has already put in order. The chain runs
 * from the table through SortedRows to this filter, so an index crosses two mappings each way. The
 * setters store one condition each and run the filter again, and a row must meet all of them to
 * stay.
 */
#include "journal/JournalFilter.h"

#include "journal/JournalTable.h"
#include "journal/SortedRows.h"

JournalFilter::JournalFilter(QObject *parent) : QSortFilterProxyModel(parent), m_sorted(new SortedRows(this))
{
    setSourceModel(m_sorted);
}

void JournalFilter::setTable(JournalTable *table)
{
    m_sorted->setSourceModel(table);
}

QModelIndex JournalFilter::tableIndex(const QModelIndex &shown) const
{
    return m_sorted->mapToSource(mapToSource(shown));
}

QModelIndex JournalFilter::shownIndex(const QModelIndex &ofTable) const
{
    return mapFromSource(m_sorted->mapFromSource(ofTable));
}

// Passed down to the rows beneath; the base class's own sorting is not used.
void JournalFilter::sort(int column, Qt::SortOrder order)
{
    m_sorted->sort(column, order);
}

void JournalFilter::setClass(const QString &className)
{
    m_class = className;
    invalidateRowsFilter();
}

void JournalFilter::setTest(const QString &test)
{
    m_test = test;
    invalidateRowsFilter();
}

void JournalFilter::setName(const QString &part)
{
    // Spaces typed round the name do not count, and spaces alone filter nothing.
    m_name = part.trimmed();
    invalidateRowsFilter();
}

void JournalFilter::setFailingOnly(bool only)
{
    m_failingOnly = only;
    invalidateRowsFilter();
}

bool JournalFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_class.isEmpty() && m_test.isEmpty() && m_name.isEmpty() && !m_failingOnly)
        return true; // asks nothing of a million rows
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    // Only a definite false hides a row; a table that gives no value here keeps its rows.
    if (m_failingOnly)
        if (const QVariant failing = row.data(JournalTable::FailingRole); failing.isValid() && !failing.toBool())
            return false;
    // An empty class is still a value, so choosing a class hides students outside any class.
    if (!m_class.isEmpty())
        if (const QVariant className = row.data(JournalTable::ClassRole);
            className.isValid() && className.toString().compare(m_class, Qt::CaseInsensitive) != 0)
            return false; // a row of no student stays in sight
    if (!m_test.isEmpty()) {
        const QStringList tests = row.data(JournalTable::TestsRole).toStringList();
        if (!tests.isEmpty() && !tests.contains(m_test)) // a problem of no test stays in sight
            return false;
    }
    // Null and empty differ here: a null name passes, an empty one that is not null fails any
    // search.
    const QString name = row.data(JournalTable::NameRole).toString();
    return m_name.isEmpty() || name.isNull() || name.contains(m_name, Qt::CaseInsensitive); // a question has no name
}
