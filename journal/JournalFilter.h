#pragma once
// A view's rows filtered by class, test and name, sorted as the teacher reads
// them: numbers by value, names in Russian alphabetical order. The sorting
// is the rows beneath the filter, so that a large table sorts off the
// window's thread and the filter keeps their order.

#include <QSortFilterProxyModel>

class JournalTable;
class SortedRows;

class JournalFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit JournalFilter(QObject *parent = nullptr);

    void setTable(JournalTable *table);
    // The table's index of a row shown, and the other way.
    QModelIndex tableIndex(const QModelIndex &shown) const;
    QModelIndex shownIndex(const QModelIndex &ofTable) const;
    SortedRows *sortedRows() const { return m_sorted; }

    void setClass(const QString &className); // empty for every class
    void setTest(const QString &test);  // empty for every test
    void setName(const QString &part);  // a part of the name, in any case
    void setFailingOnly(bool only);     // only the rows of a «2», where the table has them

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    SortedRows *m_sorted = nullptr;
    QString m_class;
    QString m_test;
    QString m_name;
    bool m_failingOnly = false;
};
