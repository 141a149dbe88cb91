#pragma once
// «Списки классов»: each class list opened held against the reading, as
// test-results --roster prints it, with a line of totals for each list.

#include "journal/JournalPage.h"

#include "analysis/ClassLists.h"

#include <QStringList>

#include <vector>

class ClassListsModel;
class QLabel;
struct ClassListFiles;

class ClassListsPage : public JournalPage
{
    Q_OBJECT

public:
    explicit ClassListsPage(QWidget *parent = nullptr);

    // The lists to hold against every reading from now on; those that could
    // not be read are named among the totals.
    void setLists(ClassListFiles read);
    const std::vector<ClassList> &lists() const;

    void showReading(const std::shared_ptr<const FolderReading> &reading) override;
    void setFilters(const QString &className, const QString &test, const QString &name) override;

private:
    void showTotals();

    ClassListsModel *m_classLists = nullptr;
    QLabel *m_totals = nullptr;
    QStringList m_refusals;
};
