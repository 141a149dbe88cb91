/*
 * Builds a list of marks that may outgrow the panel, one grid row per DetailsRow, inside a scroll
 * area with the exit button below it. The constructor fills in everything; the panel's look, its
 * button and the marks come from the functions in ResultPanels.h.
 */
#include "window/TeacherDetailsPanel.h"

#include "window/ClassicPushButton.h"
#include "window/ControlNames.h"
#include "window/Look.h"
#include "window/ResultPanels.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int CaptionWidth = 600; // a longer text ends in "…"
constexpr int MarkWidth = 33;

} // namespace

TeacherDetailsPanel::TeacherDetailsPanel(const std::vector<DetailsRow> &rows, QWidget *parent)
    : QGroupBox(QStringLiteral("Результаты теста"), parent)
{
    setUpResultPanel(this, ControlName::DetailsPanel, {});
    const QFont captionFont = Look::arial(16, Look::Weight::Bold);
    const QFont markFont = Look::arial(19, Look::Weight::Bold);
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setColumnStretch(0, 1);
    const QFontMetrics metrics(captionFont);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DetailsRow &row = rows[i];
        const QString firstLine = row.text.section(QLatin1Char('\n'), 0, 0).simplified();
        // The number is the row's place, not row.question, which names the mark below. It goes in
        // first, so that a "%1" within the question's text stays as written.
        auto *caption = new QLabel(metrics.elidedText(QStringLiteral("%1. %2").arg(i + 1).arg(firstLine),
                                                      Qt::ElideRight, CaptionWidth),
                                   content);
        caption->setTextFormat(Qt::PlainText);
        // This must be the font that metrics measured, or the cut at 600 pixels would not hold.
        caption->setFont(captionFont);
        Look::setTextColor(caption, Look::Black);
        caption->setFocusPolicy(Qt::TabFocus); // Tab goes from question to question; a label shows no focus
        auto *mark = new QLabel(content);
        mark->setObjectName(markName(row.question));
        mark->setFont(markFont);
        mark->setFixedWidth(MarkWidth);
        showMark(caption, mark, row.mark, row.right);
        grid->addWidget(caption, static_cast<int>(i), 0);
        grid->addWidget(mark, static_cast<int>(i), 1);
    }
    grid->setRowStretch(static_cast<int>(rows.size()), 1); // the rows at the top, one under the other
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes straight to the captions; the area scrolls to the one it reaches.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of content, which was made without a parent.
    scroll->setWidget(content);
    m_exitButton = addResultPanelButton(this, ControlName::DetailsExitButton, QStringLiteral("Выход"), {});
    m_exitButton->setFixedSize(75, 25);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(m_exitButton, 0, Qt::AlignRight);
}
