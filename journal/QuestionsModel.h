#pragma once
// «Вопросы»: a row a question of each test and variant, in the columns of
// the workbook's questions sheet, from the report's own item analysis; of
// the class chosen, as the report has it per class.

#include "journal/JournalTable.h"
#include "reports/Columns.h"

#include <string>
#include <utility>
#include <vector>

class QuestionsModel : public JournalTable
{
    Q_OBJECT

public:
    explicit QuestionsModel(QObject *parent = nullptr);

    const VariantAnalysis &variant(int row) const;
    const QuestionFigures &figures(int row) const;
    void setClass(const std::string &className); // empty for every class

    QString rowKey(int row) const override;

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    bool numeric(int column) const override;
    QStringList tests(int row) const override;
    QString name(int) const override { return {}; }
    void aboutToShow(const FolderReading &next) override;

private:
    std::vector<const ItemColumn *> m_columns;
    std::string m_class;
    std::vector<std::pair<const VariantAnalysis *, std::size_t>> m_rows; // the variant, the question
};
