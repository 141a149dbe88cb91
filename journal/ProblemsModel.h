#pragma once
// «Проблемы»: every file or line the reader could not take, with the reason.

#include "journal/JournalTable.h"

class ProblemsModel : public JournalTable
{
    Q_OBJECT

public:
    explicit ProblemsModel(QObject *parent = nullptr);

    const FileProblem &problem(int row) const { return reading()->summary.problems[std::size_t(row)]; }

    QString rowKey(int row) const override;

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    bool numeric(int column) const override { return column == 1; }
    QStringList tests(int) const override { return {}; }
    QString name(int row) const override;
};
