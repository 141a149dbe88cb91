#pragma once
// «Списки классов»: each class list held against the gradebook of the
// reading shown, a row a line of what the terminal prints for it: who on
// the list has no record, who has none of a test, who is not on the list.

#include "journal/JournalTable.h"
#include "reports/ClassListLines.h"

#include <utility>
#include <vector>

class ClassListsModel : public JournalTable
{
    Q_OBJECT

public:
    explicit ClassListsModel(QObject *parent = nullptr);

    // The lists to hold against every reading from now on.
    void setLists(std::vector<ClassList> lists);
    // Only the lists of this class, as test-results --class holds them; none: every list.
    void setClass(const QString &className);
    bool hasLists() const { return !m_lists.empty(); }
    const std::vector<ClassList> &lists() const { return m_lists; }
    const std::vector<ClassListCheck> &checks() const { return m_checks; }

    QString rowKey(int row) const override;

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    QStringList tests(int row) const override;
    QString name(int row) const override;
    QVariant classOf(int row) const override { return text(row, 0); }
    void aboutToShow(const FolderReading &next) override;

private:
    struct Row
    {
        std::size_t check = 0;
        ClassListLine line;
    };
    void check(const FolderReading &reading);

    std::vector<ClassList> m_lists;
    std::string m_onlyClass;
    std::vector<ClassListCheck> m_checks;
    std::vector<Row> m_rows;
};
