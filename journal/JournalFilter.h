#pragma once
// A view's rows filtered by class, test and name, sorted as the teacher reads
// them: numbers by value, names in Russian alphabetical order.

#include <QCollator>
#include <QSortFilterProxyModel>

class JournalFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit JournalFilter(QObject *parent = nullptr);

    void setClass(const QString &className); // empty for every class
    void setTest(const QString &test);  // empty for every test
    void setName(const QString &part);  // a part of the name, in any case

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_class;
    QString m_test;
    QString m_name;
    QCollator m_collator{QLocale(QLocale::Russian, QLocale::Russia)};
};
