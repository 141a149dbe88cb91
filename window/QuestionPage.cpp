#include "QuestionPage.h"

#include "Look.h"
#include "QtText.h"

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
    setFont(Look::msSansSerif(13, Look::Weight::Bold));

    const int promptTop = placement.highPrompt ? HighPromptTop : PromptTop;
    int promptRight = addPromptColumn(question.prompt, PromptLeft, promptTop);
    if (question.hasTwoColumns())
        promptRight = addPromptColumn(question.secondColumn, SecondColumnLeft, promptTop);

    m_optionsFrame = new QGroupBox(QStringLiteral("Варианты ответов"), this);
    int widestOption = 0;
    for (int position = 1; position <= OptionCount; ++position) {
        auto *option = new QRadioButton(qtText(question.optionText(position)), this);
        widestOption = std::max(widestOption, option->sizeHint().width());
        connect(option, &QRadioButton::toggled, this, [this, position](bool checked) {
            if (checked)
                emit optionSelected(position);
        });
        m_options[position - 1] = option;
    }

    if (const FixedPage *fixed = placement.fixed) {
        setGeometry(PromptLeft, FrameTop, fixed->frame.width(), fixed->frame.height());
        placeOptions(fixed->optionsFrame, fixed->firstOptionTop);
        return;
    }
    const int maxWidth = std::min(FrameMaxWidth, placement.availableWidth);
    const int optionsWidth = std::clamp(2 * OptionInset + widestOption, OptionsMinWidth, OptionsMaxWidth);
    const int optionsLeft = std::clamp(promptRight + PromptGap, OptionsMinLeft,
                                       std::min(OptionsMaxLeft, maxWidth - RightMargin - optionsWidth));
    const int width = std::clamp(optionsLeft + optionsWidth + RightMargin, FrameMinWidth, maxWidth);
    setGeometry(PromptLeft, FrameTop, width, FrameHeight);
    placeOptions({optionsLeft, OptionsTop, optionsWidth, OptionsHeight}, FirstOptionTop);
}

// Adds one label per line; returns the right edge of the widest.
int QuestionPage::addPromptColumn(const PromptColumn &column, int left, int top)
{
    int right = left;
    for (std::string_view line : column.lines()) {
        auto *label = new QLabel(qtText(line), this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(left, top, label->sizeHint().width(), LineHeight);
        right = std::max(right, label->geometry().right() + 1);
        top += LineStep;
    }
    return right;
}

void QuestionPage::placeOptions(QRect optionsFrame, int firstOptionTop)
{
    m_optionsFrame->setGeometry(optionsFrame);
    int top = firstOptionTop;
    for (QRadioButton *option : m_options) {
        option->setGeometry(optionsFrame.left() + OptionInset, top, optionsFrame.width() - 2 * OptionInset,
                            OptionHeight);
        top += LineStep;
    }
}
