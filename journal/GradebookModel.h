#pragma once
// «Журнал»: a row a student, with the number of runs and the latest and the
// best of them, grades coloured. The rows are the report's class view; a
// gradebook by class takes their place by changing `rows`, `text` and
// `tests` alone.

#include "journal/JournalTable.h"

class GradebookModel : public JournalTable
{
    Q_OBJECT

public:
    explicit GradebookModel(QObject *parent = nullptr);

    const StudentRuns &student(int row) const { return journal()->report.students.students[std::size_t(row)]; }

    QString rowKey(int row) const override { return name(row); }

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    bool numeric(int column) const override;
    QStringList tests(int row) const override;
    QString name(int row) const override;
    QString grade(int row, int column) const override;
};
