#include "window/QuestionPage.h"

#include "desktop/QtText.h"
#include "window/Look.h"

#include <QKeyEvent>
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
    m_optionsFrame->setAccessibleName(m_optionsFrame->title()); // not the heading of the frame around it
    // A screen reader tells the question with each of its options.
    QStringList promptLines;
    for (const PromptColumn *column : {&question.prompt, &question.secondColumn})
        for (std::string_view line : column->lines())
            promptLines << qtText(line);
    const QString promptText = promptLines.join(QLatin1Char(' ')).simplified();
    int widestOption = 0;
    for (int position = 1; position <= OptionCount; ++position) {
        auto *option = new QRadioButton(qtText(question.optionText(position)), m_optionsFrame);
        option->setAccessibleDescription(promptText);
        option->installEventFilter(this);
        widestOption = std::max(widestOption, option->sizeHint().width());
        connect(option, &QRadioButton::toggled, this, [this, position](bool checked) {
            if (!checked)
                return;
            updateTabStop();
            emit optionSelected(position);
        });
        m_options[position - 1] = option;
    }
    updateTabStop();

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

void QuestionPage::focusOptions()
{
    for (QRadioButton *option : m_options)
        if (option->focusPolicy() == Qt::StrongFocus)
            option->setFocus(Qt::TabFocusReason);
}

// The selected option, or the first while none is, is the one Tab stops at.
void QuestionPage::updateTabStop()
{
    const auto checked = std::find_if(m_options.begin(), m_options.end(), [](QRadioButton *o) { return o->isChecked(); });
    QRadioButton *stop = checked == m_options.end() ? m_options.front() : *checked;
    for (QRadioButton *option : m_options)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool QuestionPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Down: case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: case Qt::Key_Left: step = -1; break;
    default: return QGroupBox::eventFilter(watched, event);
    }
    const auto at = std::find(m_options.begin(), m_options.end(), watched) - m_options.begin();
    QRadioButton *next = m_options[(at + step + OptionCount) % OptionCount];
    next->setChecked(true);
    next->setFocus(Qt::OtherFocusReason);
    return true;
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

// The option buttons lie in the options frame, at their places on the page.
void QuestionPage::placeOptions(QRect optionsFrame, int firstOptionTop)
{
    m_optionsFrame->setGeometry(optionsFrame);
    int top = firstOptionTop - optionsFrame.top();
    for (QRadioButton *option : m_options) {
        option->setGeometry(OptionInset, top, optionsFrame.width() - 2 * OptionInset, OptionHeight);
        top += LineStep;
    }
}
