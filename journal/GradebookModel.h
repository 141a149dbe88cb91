#pragma once
// «Журнал»: the report's gradebook, a row a student and test, with the
// number of consistent attempts and the grade and right count of the first,
// the latest and the best, grades coloured.

#include "journal/JournalTable.h"
#include "reports/Columns.h"

#include <vector>

class GradebookModel : public JournalTable
{
    Q_OBJECT

public:
    explicit GradebookModel(QObject *parent = nullptr);

    const StudentRuns &student(int row) const { return *rowOf(row).first->student; }

    QString rowKey(int row) const override;

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    bool numeric(int column) const override;
    QStringList tests(int row) const override;
    QString name(int row) const override;
    QString grade(int row, int column) const override;
    QVariant classOf(int row) const override;
    QVariant failing(int row) const override; // the gradebook's best attempt

private:
    const FolderReading::GradebookLine &rowOf(int row) const { return reading()->gradebookLines[std::size_t(row)]; }

    std::vector<const GradebookColumn *> m_columns;
};
