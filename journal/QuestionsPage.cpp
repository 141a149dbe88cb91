/*
 * Joins the table of questions with three views of the same analysis: a summary line for each
 * variant above, and the current question's text and its variant's charts below. A new reading or
 * a change of filters passes through the base page first, then refreshes the summary and the lower
 * views. Both take their variants from shownFigures(), which applies the class in m_class.
 */
#include "journal/QuestionsPage.h"

#include "desktop/QtText.h"
#include "journal/ClassFigures.h"
#include "journal/QuestionText.h"
#include "journal/QuestionsChart.h"
#include "journal/QuestionsModel.h"
#include "reports/Wording.h"

#include <QLabel>
#include <QSplitter>
#include <QTextBrowser>

#include <algorithm>

QuestionsPage::QuestionsPage(QWidget *parent)
    : JournalPage(new QuestionsModel, QStringLiteral("Вопросы"), "questions", parent),
      m_questions(static_cast<QuestionsModel *>(model())),
      m_figures(selectableText(QStringLiteral("Показатели тестов и вариантов"), "figures"))
{
    // The splitter is the parent of the text and the chart, and has the page as its own parent, so
    // Qt deletes them all with the page.
    auto *below = new QSplitter(Qt::Horizontal, this);
    m_question = new QTextBrowser(below);
    m_question->setAccessibleName(QStringLiteral("Вопрос"));
    m_question->setObjectName(QStringLiteral("question"));
    m_chart = new QuestionsChart(below);
    below->addWidget(m_question);
    below->addWidget(m_chart);
    layOut(m_figures, below, 16); // the question's text and the charts beside it
}

void QuestionsPage::showReading(const std::shared_ptr<const FolderReading> &reading)
{
    // The base goes first: the two calls after it read the model's reading and the current row.
    JournalPage::showReading(reading);
    showFigures();
    showCurrent();
}

void QuestionsPage::setFilters(const QString &className, const QString &test, const QString &name)
{
    // Set before the model is told, because the lambda and shownFigures() both read it; table and
    // summary then speak of the same class.
    m_class = className;
    keepingPlace([this] { m_questions->setClass(m_class.toStdString()); });
    JournalPage::setFilters(className, test, name);
    showFigures();
    showCurrent();
}

std::vector<const VariantAnalysis *> QuestionsPage::shownFigures() const
{
    const FolderReading *shown = m_questions->reading();
    // Without a reading there is no report to look in, and an empty list leaves the summary blank
    // and the chart without figures.
    return shown ? classFigures(shown->report, m_class.toStdString()) : std::vector<const VariantAnalysis *>();
}

void QuestionsPage::showFigures()
{
    const std::vector<const VariantAnalysis *> variants = shownFigures();
    QStringList figures;
    for (const VariantAnalysis *a : variants)
        figures << qtText(figuresHeadline(*a));
    // The note is added once, however many variants have too few records; with no variants any_of
    // is false and it is left out.
    if (std::any_of(variants.begin(), variants.end(), [](const VariantAnalysis *a) { return !a->enoughRecords(); }))
        figures << qtText(minimumSampleNote());
    m_figures->setText(figures.join(QLatin1Char('\n')));
}

void QuestionsPage::showCurrent()
{
    const QModelIndex current = currentRow();
    m_question->setHtml(current.isValid() ? questionHtml(m_questions->variant(current.row()),
                                                         m_questions->figures(current.row()))
                                          : QString());
    // The charts of the question's test and variant in the class chosen;
    // before a choice, of the first.
    const std::vector<const VariantAnalysis *> variants = shownFigures();
    const VariantAnalysis *charted = variants.empty() ? nullptr : variants.front();
    if (current.isValid()) {
        const VariantAnalysis &question = m_questions->variant(current.row());
        // Matched by test and variant number, so the choice does not depend on both lists holding
        // the same pointers.
        const auto same = std::find_if(variants.begin(), variants.end(), [&](const VariantAnalysis *a) {
            return a->test == question.test && a->variant == question.variant;
        });
        // A question whose variant is not among those shown gets no chart, not the first
        // variant's.
        charted = same == variants.end() ? nullptr : *same;
    }
    m_chart->setFigures(charted);
}
