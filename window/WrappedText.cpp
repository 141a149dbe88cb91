#include "window/WrappedText.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace WrappedText {

namespace {

constexpr int UnboundedWidth = 1000000; // wider than any screen

// The text laid out in lines of `width`; returns the height they take.
qreal layOut(QTextLayout &layout, int width, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextOption option(alignment);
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

// Measured by the same layout that breaks the lines, in its fractional
// widths rounded up: a width summed from whole-pixel advances can fall
// short of the layout's and push a word's last letter to a line of its own.
int naturalWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(withLineSeparators(text), font);
    layOut(layout, UnboundedWidth);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return static_cast<int>(std::ceil(widest));
}

void draw(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font, int width,
          Qt::Alignment alignment)
{
    QTextLayout layout(withLineSeparators(text), font);
    layOut(layout, width, alignment);
    layout.draw(&painter, topLeft);
}

} // namespace WrappedText
