/*
 * Builds the fonts and applies the colours used by the windows. useClassicStyle sets
 * application-wide defaults, while the two colour setters change one widget's own palette,
 * starting from its current one so that other roles stay as they were.
 */
#include "window/Look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Look {

namespace {

// Families are tried in order, so the requested one wins where it is installed.
QFont font(const QString &family, int pixelSize, Weight weight)
{
    QFont f;
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("sans-serif")});
    // Pixels rather than points keep the text size independent of the screen's DPI, to match
    // layouts given in pixels.
    f.setPixelSize(pixelSize);
    f.setBold(weight == Weight::Bold);
    return f;
}

} // namespace

QFont msSansSerif(int pixelSize, Weight weight)
{
#ifdef Q_OS_WIN
    // The bitmap MS Sans Serif of old scales badly; Windows has its outline successor.
    return font(QStringLiteral("Microsoft Sans Serif"), pixelSize, weight);
#else
    return font(QStringLiteral("MS Sans Serif"), pixelSize, weight);
#endif
}

QFont arial(int pixelSize, Weight weight)
{
    return font(QStringLiteral("Arial"), pixelSize, weight);
}

void useClassicStyle()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    // Read after setStyle, since changing the style can change the application palette; only the
    // two silver roles are then replaced.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, Silver);
    palette.setColor(QPalette::Button, Silver);
    QApplication::setPalette(palette);
    // Dialogs and menus too, where the desktop's default may be a monospace font.
    QApplication::setFont(msSansSerif(DefaultFontPx));
}

void setTextColor(QWidget *widget, QRgb color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    // Labels draw with WindowText and buttons with ButtonText, so setting both serves either kind.
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, QRgb color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // A child widget does not normally paint its Window colour, so without this the parent would
    // show through.
    widget->setAutoFillBackground(true);
}

} // namespace Look
