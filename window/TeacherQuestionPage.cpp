/*
 * Stacks the prompt and the framed options in one content widget, which a scroll area shows inside
 * the group box. The options also join an OptionRing in the order they are laid out. When the ring
 * reports a selected position, the page scrolls to that option and then passes the position on
 * through optionSelected().
 */
#include "window/TeacherQuestionPage.h"

#include "desktop/QtText.h"
#include "gift/TeacherTest.h"
#include "window/Look.h"
#include "window/OptionRing.h"
#include "window/WrappedLabel.h"
#include "window/WrappedOption.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int PageFontPx = 13;

} // namespace

TeacherQuestionPage::TeacherQuestionPage(const TeacherQuestion &question, const std::vector<int> &order, int page,
                                         int pageCount, QWidget *parent)
    : QGroupBox(QStringLiteral("Вопрос %1 из %2").arg(page).arg(pageCount), parent)
{
    setFont(Look::msSansSerif(PageFontPx, Look::Weight::Bold));
    // No parent yet: setWidget() below makes the scroll area its owner.
    auto *content = new QWidget;
    const QString prompt = qtText(question.prompt);
    auto *promptLabel = new WrappedLabel(prompt, content);
    promptLabel->setObjectName(QStringLiteral("Prompt"));

    auto *optionsFrame = new QGroupBox(QStringLiteral("Варианты ответов"), content);
    optionsFrame->setAccessibleName(optionsFrame->title()); // not the caption of the frame around it
    auto *optionsLayout = new QVBoxLayout(optionsFrame);
    m_ring = new OptionRing(this);
    const QString description = prompt.simplified();
    // Layout and ring are filled in the same order: with an order of 3, 1, 2 the file's option 3
    // stands on top and is reported as position 1.
    for (const int filePosition : order) {
        auto *option = new WrappedOption(qtText(question.optionText(filePosition)), optionsFrame);
        option->setAccessibleDescription(description);
        optionsLayout->addWidget(option);
        m_ring->add(option);
    }

    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(promptLabel);
    contentLayout->addWidget(optionsFrame);
    // Takes the spare height of a short page, so that the texts stay together at the top.
    contentLayout->addStretch();

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the texts wrap instead
    m_scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes from the options to the page's button
    m_scroll->setWidgetResizable(true);
    // Called once the content has its layout, since a layout added later would leave it unshown.
    m_scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll);

    connect(m_ring, &OptionRing::selected, this, [this](int position) {
        m_scroll->ensureWidgetVisible(m_ring->option(position));
        emit optionSelected(position);
    });
}

void TeacherQuestionPage::focusOptions()
{
    m_ring->focus();
}
