/*
 * Builds the panels shown after the check and fills them from a TestRun. The constructors lay out
 * captions, empty value or mark labels and buttons at fixed places; showResults and showMarks put
 * in the texts later and can be called again with another run. The panel look, the button and
 * showMark are free functions, so that other panels can share them. Results also go into
 * accessible names and descriptions, since colour and position do not reach a screen reader.
 */
#include "window/ResultPanels.h"

#include "desktop/QtText.h"
#include "run/TestRun.h"
#include "window/ControlNames.h"
#include "window/ClassicPushButton.h"
#include "window/Look.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int PanelCaptionPx = 19;
constexpr int PanelButtonPx = 15;

QLabel *addLabel(QWidget *parent, const QString &caption, QPoint position)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(position);
    // Sized by the font inherited from the parent, so the parent's font must be set before this
    // call.
    label->resize(label->sizeHint());
    return label;
}

QLabel *addValueLabel(QWidget *parent, const char *name, QRect geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

// The column that holds question k: the last one starting at or before it.
const DetailsColumn &columnOf(std::span<const DetailsColumn> columns, int k)
{
    // The search keeps the last match, which needs the columns listed by rising firstQuestion. The
    // list must not be empty; a k before every column gets the first.
    const DetailsColumn *found = &columns.front();
    for (const DetailsColumn &column : columns)
        if (column.firstQuestion <= k)
            found = &column;
    return *found;
}

} // namespace

void setUpResultPanel(QGroupBox *panel, const char *name, QRect geometry)
{
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setFont(Look::msSansSerif(PanelCaptionPx, Look::Weight::Bold));
    Look::setBackground(panel, Look::ActiveBorder);
    Look::setTextColor(panel, Look::Teal);
}

// A panel appears under the pointer that pressed the button before it: the
// second click of a double click there must not press a panel's button too.
ClassicPushButton *addResultPanelButton(QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *button = new ClassicPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->ignoreClicksRightAfterShow();
    button->setFont(Look::msSansSerif(PanelButtonPx, Look::Weight::Bold));
    Look::setTextColor(button, Look::Navy);
    return button;
}

// "+" and "-" alone tell a screen reader's listener nothing: the mark and
// its caption, which the keyboard reaches, say the result.
void showMark(QLabel *caption, QLabel *mark, std::string_view markText, bool right)
{
    mark->setText(qtText(markText));
    Look::setTextColor(mark, right ? Look::Red : Look::Black);
    // Made from the caption's text, not from its accessible name, so a second call replaces the
    // result instead of adding to it.
    mark->setAccessibleName(caption->text() + QLatin1Char(' ')
                            + (right ? QStringLiteral("правильно") : QStringLiteral("неправильно")));
    caption->setAccessibleName(mark->accessibleName());
}

ReportPanel::ReportPanel(QPoint position, QWidget *parent) : QGroupBox(QStringLiteral("Отчет:"), parent)
{
    setUpResultPanel(this, ControlName::ReportPanel, {position, QSize(401, 201)});
    m_wrongCaption = addLabel(this, QStringLiteral("Неправильных ответов:"), {16, 40});
    m_correctCaption = addLabel(this, QStringLiteral("Правильных ответов:"), {16, 80});
    m_gradeCaption = addLabel(this, QStringLiteral("Ваша оценка:"), {16, 120});
    m_wrongCount = addValueLabel(this, ControlName::WrongCount, {288, 40, 85, 24});
    m_correctCount = addValueLabel(this, ControlName::RightCount, {288, 80, 85, 24});
    m_grade = addValueLabel(this, ControlName::Grade, {288, 120, 85, 24});
    m_detailsButton = addResultPanelButton(this, ControlName::DetailsButton,
                                           QStringLiteral("Просмотреть результаты подробно"), {16, 160, 273, 25});
    m_exitButton = addResultPanelButton(this, ControlName::ReportExitButton,
                                        QStringLiteral("Выход"), {312, 160, 75, 25});
}

void ReportPanel::showResults(const TestRun &run)
{
    // A screen reader reads each value with its caption, and the whole
    // result with the button that has the focus when the panel appears.
    QStringList said;
    // Sets the value, names it by caption and text, and collects that name, so the order of the
    // three calls below is the order in which the result is read out.
    const auto show = [&said](QLabel *value, const QLabel *caption, const QString &text) {
        value->setText(text);
        value->setAccessibleName(caption->text() + QLatin1Char(' ') + text);
        said << value->accessibleName();
    };
    show(m_wrongCount, m_wrongCaption, QString::number(run.wrongCount()));
    show(m_correctCount, m_correctCaption, qtText(run.correctCountText()));
    show(m_grade, m_gradeCaption, qtText(run.gradeMark()));
    // The description joins three parts such as "Правильных ответов: 3".
    m_detailsButton->setAccessibleDescription(said.join(QStringLiteral(". ")));
}

DetailsPanel::DetailsPanel(const TestDefinition &test, const WindowProfile &profile, QWidget *parent)
    : QGroupBox(QStringLiteral("Результаты теста"), parent)
{
    setUpResultPanel(this, ControlName::DetailsPanel, {profile.detailsPanel, QSize(737, 217)});
    const QFont captionFont = Look::arial(16, Look::Weight::Bold);
    const QFont markFont = Look::arial(19, Look::Weight::Bold);
    for (int k = 1; k <= test.questionCount(); ++k) {
        const DetailsColumn &column = columnOf(profile.detailsColumns, k);
        // Rows count from the column's first question: with a column starting at question 11, a
        // first row at 24 and a step of 18, question 13 lies at 24 + 2 * 18 = 60.
        const int top = profile.detailsFirstRowTop + (k - column.firstQuestion) * profile.detailsRowStep;
        QLabel *caption = addLabel(this, qtText(test.detailsCaption(k)), {column.captionLeft, top});
        caption->setFont(captionFont);
        // addLabel measured the text in the panel's font; the new font needs a new size.
        caption->resize(caption->sizeHint());
        Look::setTextColor(caption, Look::Black);
        caption->setFocusPolicy(Qt::TabFocus); // Tab goes from question to question; a label shows no focus
        m_captions.push_back(caption);
        QLabel *mark = addValueLabel(this, "", {column.markLeft, top, 33, 22});
        mark->setObjectName(markName(k));
        mark->setFont(markFont);
        // Both vectors grow by one per question, so index k - 1 means question k in each.
        m_marks.push_back(mark);
    }
    // Made after the captions, so Tab reaches it after the last of them.
    m_exitButton = addResultPanelButton(this, ControlName::DetailsExitButton,
                                        QStringLiteral("Выход"), {648, 184, 75, 17});
}

void DetailsPanel::showMarks(const TestRun &run)
{
    // mark() counts questions from 1, flags() from 0. The run must cover at least as many
    // questions as the test the panel was built from.
    for (int k = 1; k <= static_cast<int>(m_marks.size()); ++k)
        showMark(m_captions[k - 1], m_marks[k - 1], run.mark(k), run.flags()[k - 1]);
}
