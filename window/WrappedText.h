#pragma once
// Plain text broken into lines to a width: at word boundaries, and inside a
// word only where the word alone is wider than the line, so that no text is
// ever cut off. A line end in the text starts a new line.

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace WrappedText {

// The height the text takes at `width`.
int height(const QString &text, const QFont &font, int width);

// The width of its widest line, unbroken.
int naturalWidth(const QString &text, const QFont &font);

// Draws it with the painter's pen, its first line's top at `topLeft`, each
// line at the left of `width` or, with Qt::AlignHCenter, in its middle.
void draw(QPainter &painter, QPointF topLeft, const QString &text, const QFont &font, int width,
          Qt::Alignment alignment = Qt::AlignLeft);

} // namespace WrappedText
