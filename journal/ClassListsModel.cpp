/*
 * Turns class lists and a reading into checks, and the checks into table rows. New lists, another
 * class and a new reading all lead to check(), which rebuilds both. A row refers to its check by
 * index, so the two must be replaced together.
 */
#include "journal/ClassListsModel.h"

#include "desktop/QtText.h"

ClassListsModel::ClassListsModel(QObject *parent)
    : JournalTable({QStringLiteral("Класс"), QStringLiteral("Ученик"), QStringLiteral("Чего нет")}, parent)
{
}

void ClassListsModel::setLists(std::vector<ClassList> lists)
{
    beginResetModel();
    m_lists = std::move(lists);
    // Before the first reading there is nothing to check against: the lists wait for
    // aboutToShow().
    if (reading())
        check(*reading());
    endResetModel();
}

void ClassListsModel::setClass(const QString &className)
{
    // A reset makes views drop their selection, so the same class set again must not cause one.
    if (className.toStdString() == m_onlyClass)
        return;
    beginResetModel();
    m_onlyClass = className.toStdString();
    if (reading())
        check(*reading());
    endResetModel();
}

QString ClassListsModel::rowKey(int row) const
{
    return text(row, 0) + QLatin1Char('\n') + text(row, 1) + QLatin1Char('\n') + text(row, 2);
}

int ClassListsModel::rows() const
{
    return int(m_rows.size());
}

QString ClassListsModel::text(int row, int column) const
{
    const Row &r = m_rows[std::size_t(row)];
    switch (column) {
    case 0: return qtText(m_checks[r.check].className);
    case 1: return qtText(r.line.name);
    default: return qtText(classListWhat(r.line));
    }
}

QStringList ClassListsModel::tests(int row) const
{
    const RecordedTest *test = m_rows[std::size_t(row)].line.test;
    // A line without a test of its own names none.
    return test ? QStringList{qtText(test->name)} : QStringList();
}

QString ClassListsModel::name(int row) const
{
    return qtText(m_rows[std::size_t(row)].line.name);
}

void ClassListsModel::aboutToShow(const FolderReading &next)
{
    check(next);
}

// The same check as the report makes of the lists given on the command line.
void ClassListsModel::check(const FolderReading &reading)
{
    m_checks = checkClassLists(reading.report.gradebook, m_lists, reading.summary.classFolders, m_onlyClass);
    m_rows.clear();
    // Rows keep the order of the checks, and a check without lines gives no row: checks of 2, 0
    // and 1 lines give rows with `check` 0, 0 and 2.
    for (std::size_t c = 0; c < m_checks.size(); ++c) {
        const ClassListCheck &check = m_checks[c];
        for (ClassListLine &line : classListLines(check))
            m_rows.push_back({c, std::move(line)});
    }
}
