#pragma once
// «Сравнение классов»: each test's classes side by side, a row a class and
// the school's last, as test-results prints them after the gradebook.

#include "journal/JournalTable.h"

#include <utility>
#include <vector>

class ClassComparisonModel : public JournalTable
{
    Q_OBJECT

public:
    explicit ClassComparisonModel(QObject *parent = nullptr);

    QString rowKey(int row) const override;

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    bool numeric(int column) const override { return column > 1; }
    QStringList tests(int row) const override;
    QString name(int) const override { return {}; } // a class has no student's name
    QVariant classOf(int row) const override;
    void aboutToShow(const FolderReading &next) override;

private:
    using Row = std::pair<const TestComparison *, const ClassResults *>;
    std::vector<Row> m_rows; // of the reading shown
    MarkCounts m_marks;      // the marks' columns: «5» to «2», then every other compared test's mark
};
