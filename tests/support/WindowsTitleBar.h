#pragma once
// What Windows itself needs to show a window's title whole: the title in
// the caption font, the window's icon and three caption buttons, and the
// frame either side.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <QString>
#include <QWidget>

namespace WindowsTitleBar {

inline int neededWidth(const QString &title)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HDC screen = ::GetDC(nullptr);
    HFONT font = ::CreateFontIndirectW(&metrics.lfCaptionFont);
    HGDIOBJ before = ::SelectObject(screen, font);
    SIZE text = {};
    ::GetTextExtentPoint32W(screen, reinterpret_cast<const wchar_t *>(title.utf16()), int(title.size()), &text);
    ::SelectObject(screen, before);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, screen);
    const int frame = ::GetSystemMetrics(SM_CXFIXEDFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
    return text.cx + ::GetSystemMetrics(SM_CXSMICON) + 3 * ::GetSystemMetrics(SM_CXSIZE) + 2 * frame;
}

// The window's width and its client area's, as Windows keeps them.
inline int windowWidth(const QWidget *window)
{
    RECT rect = {};
    ::GetWindowRect(reinterpret_cast<HWND>(window->winId()), &rect);
    return rect.right - rect.left;
}

inline int clientWidth(const QWidget *window)
{
    RECT rect = {};
    ::GetClientRect(reinterpret_cast<HWND>(window->winId()), &rect);
    return rect.right - rect.left;
}

} // namespace WindowsTitleBar
