/*
 * Measures, lays out and paints a label through the same WrappedText calls, so the height promised
 * to the layout matches the lines drawn.
 */
#include "window/WrappedLabel.h"

#include "window/WrappedText.h"

#include <QPainter>

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappedLabel::sizeHint() const
{
    // The margins added here are taken off again in heightForWidth, so the text is measured at
    // exactly its natural width and doesn't wrap: 100 wide with margins of 5 gives 110, then 100.
    const int width = WrappedText::naturalWidth(text(), font()) + contentsMargins().left() + contentsMargins().right();
    return {width, heightForWidth(width)};
}

QSize WrappedLabel::minimumSizeHint() const
{
    return {4 * fontMetrics().averageCharWidth(), fontMetrics().height()};
}

int WrappedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return WrappedText::height(text(), font(), width - margins.left() - margins.right()) + margins.top()
           + margins.bottom();
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    // Only the horizontal alignment is passed on; the text starts at the top.
    WrappedText::draw(painter, room.topLeft(), text(), font(), room.width(), alignment() & Qt::AlignHorizontal_Mask);
}
