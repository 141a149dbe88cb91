#include "window/WrappedText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace WrappedText {

namespace {

// The text laid out in lines of `width`; returns the height they take.
qreal layOut(QTextLayout &layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        line.setPosition({0, top});
        top += line.height();
    }
    layout.endLayout();
    return top;
}

// The toolkit's layout breaks lines at its own separator, not at '\n'.
QString withLineSeparators(QString text)
{
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

int height(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(withLineSeparators(text), font);
    return static_cast<int>(std::ceil(layOut(layout, width)));
}

int naturalWidth(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void draw(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font, int width)
{
    QTextLayout layout(withLineSeparators(text), font);
    layOut(layout, width);
    layout.draw(&painter, topLeft);
}

} // namespace WrappedText
