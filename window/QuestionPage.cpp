/*
 * Builds a question's page once, in the constructor, from prompt labels and radio buttons. The
 * prompt columns are placed first, because their right edge decides where a fitted options frame
 * may begin. The buttons are then made and measured, and the geometry comes either from a fixed
 * page or from those measurements, kept within bounds. Checking a button travels through
 * OptionRing's selected signal to optionSelected.
 */
#include "window/QuestionPage.h"

#include "desktop/QtText.h"
#include "window/Look.h"
#include "window/OptionRing.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int FrameTop = 16;
constexpr int FrameHeight = 121;
constexpr int FrameMinWidth = 425, FrameMaxWidth = 753;
constexpr int PromptLeft = 8;
constexpr int SecondColumnLeft = 296;
constexpr int LineStep = 16;
constexpr int LineHeight = 16;
constexpr int PromptTop = 24;
constexpr int HighPromptTop = 16;
constexpr int PromptGap = 16;       // between the prompt and the options frame
constexpr int OptionsTop = 8;
constexpr int OptionsHeight = 105;
constexpr int OptionsMinLeft = 104, OptionsMaxLeft = 536;
constexpr int OptionsMinWidth = 152, OptionsMaxWidth = 609;
constexpr int OptionInset = 8;      // option buttons inside the options frame's left edge
constexpr int OptionHeight = 17;
constexpr int FirstOptionTop = 24;
constexpr int RightMargin = 8;

} // namespace

QuestionPage::QuestionPage(const Question &question, const PagePlacement &placement, QWidget *parent)
    : QGroupBox(qtText(question.heading), parent)
{
    // Set before the children are made: they inherit it, and their size hints below are measured
    // in it.
    setFont(Look::msSansSerif(13, Look::Weight::Bold));

    const int promptTop = placement.highPrompt ? HighPromptTop : PromptTop;
    int promptRight = addPromptColumn(question.prompt, PromptLeft, promptTop);
    if (question.hasTwoColumns())
        promptRight = addPromptColumn(question.secondColumn, SecondColumnLeft, promptTop);

    m_optionsFrame = new QGroupBox(QStringLiteral("Варианты ответов"), this);
    m_optionsFrame->setAccessibleName(m_optionsFrame->title()); // not the heading of the frame around it
    // A screen reader tells the question with each of its options.
    QStringList promptLines;
    for (const PromptColumn *column : {&question.prompt, &question.secondColumn})
        for (std::string_view line : column->lines())
            promptLines << qtText(line);
    const QString promptText = promptLines.join(QLatin1Char(' ')).simplified();
    m_ring = new OptionRing(this);
    connect(m_ring, &OptionRing::selected, this, &QuestionPage::optionSelected);
    int widestOption = 0;
    for (int position = 1; position <= OptionCount; ++position) {
        auto *option = new QRadioButton(qtText(question.optionText(position)), m_optionsFrame);
        option->setAccessibleDescription(promptText);
        widestOption = std::max(widestOption, option->sizeHint().width());
        // The ring numbers the buttons by the order of these calls.
        m_ring->add(option);
        m_options[position - 1] = option;
    }

    if (const FixedPage *fixed = placement.fixed) {
        // The fixed frame gives only the size; its place stays (8, 16), and the widths measured
        // above go unused.
        setGeometry(PromptLeft, FrameTop, fixed->frame.width(), fixed->frame.height());
        placeOptions(fixed->optionsFrame, fixed->firstOptionTop);
        return;
    }
    const int maxWidth = std::min(FrameMaxWidth, placement.availableWidth);
    // A prompt ending at 200 with options 180 wide gives an options frame 196 wide at 216. The
    // page would need 216 + 196 + 8 = 420 and gets the minimum, 425. Each clamp needs its lower
    // bound no higher than its upper: an options frame 609 wide calls for a maxWidth of at least
    // 104 + 609 + 8 = 721.
    const int optionsWidth = std::clamp(2 * OptionInset + widestOption, OptionsMinWidth, OptionsMaxWidth);
    const int optionsLeft = std::clamp(promptRight + PromptGap, OptionsMinLeft,
                                       std::min(OptionsMaxLeft, maxWidth - RightMargin - optionsWidth));
    const int width = std::clamp(optionsLeft + optionsWidth + RightMargin, FrameMinWidth, maxWidth);
    setGeometry(PromptLeft, FrameTop, width, FrameHeight);
    placeOptions({optionsLeft, OptionsTop, optionsWidth, OptionsHeight}, FirstOptionTop);
}

void QuestionPage::focusOptions()
{
    m_ring->focus();
}

// Adds one label per line; returns the right edge of the widest.
int QuestionPage::addPromptColumn(const PromptColumn &column, int left, int top)
{
    int right = left;
    for (std::string_view line : column.lines()) {
        auto *label = new QLabel(qtText(line), this);
        // Set before the size hint is taken, so that markup characters in the text are shown and
        // measured as they stand.
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(left, top, label->sizeHint().width(), LineHeight);
        // QRect::right() is the last pixel inside, left + width - 1, hence the 1.
        right = std::max(right, label->geometry().right() + 1);
        top += LineStep;
    }
    return right;
}

// The option buttons lie in the options frame, at their places on the page.
void QuestionPage::placeOptions(QRect optionsFrame, int firstOptionTop)
{
    m_optionsFrame->setGeometry(optionsFrame);
    // firstOptionTop counts from the page's top, the buttons from the options frame's: 24 - 8 =
    // 16, then 32, 48, 64 and 80.
    int top = firstOptionTop - optionsFrame.top();
    for (QRadioButton *option : m_options) {
        option->setGeometry(OptionInset, top, optionsFrame.width() - 2 * OptionInset, OptionHeight);
        top += LineStep;
    }
}
