/*
 * Sizes and paints a radio button by hand, with the style supplying the indicator's measures and
 * drawing and WrappedText the lines. The text column begins at textLeft and keeps one pixel free
 * on each side for the focus frame; the 2 taken off the width in the size methods and textRect is
 * that pair, and they must agree or lines would break differently from the height reserved.
 */
#include "window/WrappedOption.h"

#include "window/WrappedText.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int VerticalPadding = 1; // above and below the text, for its focus frame

} // namespace

WrappedOption::WrappedOption(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    // Its height follows from its width; a fixed one would hold it to the
    // single line of its unbroken text.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappedOption::indicatorSize() const
{
    return {style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this),
            style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this)};
}

int WrappedOption::textLeft() const
{
    return indicatorSize().width() + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

QSize WrappedOption::sizeHint() const
{
    const int width = textLeft() + WrappedText::naturalWidth(text(), font()) + 2;
    return {width, heightForWidth(width)};
}

// The layout gives it the height its width needs (heightForWidth).
QSize WrappedOption::minimumSizeHint() const
{
    return {textLeft() + 4 * fontMetrics().averageCharWidth(),
            std::max(fontMetrics().height(), indicatorSize().height()) + 2 * VerticalPadding};
}

int WrappedOption::heightForWidth(int width) const
{
    const int textHeight = WrappedText::height(text(), font(), width - textLeft() - 2);
    return std::max(textHeight, indicatorSize().height()) + 2 * VerticalPadding;
}

QRect WrappedOption::textRect() const
{
    // The rectangle hugs a short text, so the focus frame does too. With textLeft 20 and a natural
    // width of 100, a button 122 wide gives 100, one 200 wide gives 101, and one 80 wide gives 58
    // and wraps.
    const int width = std::min(this->width() - textLeft() - 2, WrappedText::naturalWidth(text(), font()) + 1);
    return {textLeft() + 1, VerticalPadding, width, WrappedText::height(text(), font(), width)};
}

void WrappedOption::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize indicator = indicatorSize();
    const int lineHeight = fontMetrics().height();
    QStyleOptionButton indicatorOption = option;
    // Centred on the first line, not on the whole button: a line of 20 and an indicator of 14 give
    // top 1 + 3 = 4. An indicator taller than the line stays at the padding.
    indicatorOption.rect = QRect(QPoint(0, VerticalPadding + std::max(0, (lineHeight - indicator.height()) / 2)),
                                 indicator);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatorOption);

    const QRect text = textRect();
    painter.setPen(palette().color(foregroundRole()));
    WrappedText::draw(painter, text.topLeft(), this->text(), font(), text.width());
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Set after the copy above, which brings the whole button's rectangle along with its
        // state.
        focus.rect = text.adjusted(-1, -VerticalPadding, 1, VerticalPadding);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappedOption::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}
