#pragma once
// Fonts and colours of the window. The classic desktop fonts are not on a
// Linux desktop: Liberation Sans, metric-compatible with Arial, stands in,
// then the desktop's own sans-serif font.

#include <QColor>
#include <QFont>

class QWidget;

namespace Look {

inline constexpr QRgb Silver = 0xC0C0C0;
inline constexpr QRgb Teal = 0x008080;
inline constexpr QRgb Navy = 0x000080;
inline constexpr QRgb Black = 0x000000;
inline constexpr QRgb Red = 0xFF0000;
inline constexpr QRgb ActiveBorder = 0xB4B4B4; // the classic active window border

inline constexpr int DefaultFontPx = 11;

enum class Weight { Regular, Bold };

QFont msSansSerif(int pixelSize, Weight weight = Weight::Regular);
QFont arial(int pixelSize, Weight weight = Weight::Regular);

// The classic desktop style the window was laid out for, its dialogs silver,
// and its sans-serif font for the whole application.
void useClassicStyle();

void setTextColor(QWidget *widget, QRgb color);
void setBackground(QWidget *widget, QRgb color);

} // namespace Look
