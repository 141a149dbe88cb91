#pragma once
// «Вопросы»: the figures of each test and variant above, a row a question,
// and below the selected question's text beside the charts of its variant.
// Everything is of the class chosen, as test-results --class gives it.

#include "journal/JournalPage.h"

#include <vector>

class QLabel;
class QTextBrowser;
class QuestionsChart;
class QuestionsModel;
struct VariantAnalysis;

class QuestionsPage : public JournalPage
{
    Q_OBJECT

public:
    explicit QuestionsPage(QWidget *parent = nullptr);

    void showReading(const std::shared_ptr<const FolderReading> &reading) override;
    void setFilters(const QString &className, const QString &test, const QString &name) override;

private:
    void showCurrent() override;
    void showFigures();
    // The figures of the class chosen, of every class before a choice.
    std::vector<const VariantAnalysis *> shownFigures() const;

    QuestionsModel *m_questions = nullptr;
    QString m_class;
    QLabel *m_figures = nullptr;
    QTextBrowser *m_question = nullptr;
    QuestionsChart *m_chart = nullptr;
};
