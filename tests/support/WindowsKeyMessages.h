#pragma once
// A key message as Windows posts it to the window that has the keyboard:
// a press of a key that was up, or its release.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <QWindow>

namespace WindowsKeyMessages {

inline void post(const QWindow *window, UINT message, UINT virtualKey)
{
    const LPARAM scanCode = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    LPARAM lParam = 1 | scanCode << 16; // one stroke
    if (message == WM_KEYUP)
        lParam |= LPARAM(3) << 30; // was down, goes up
    ::PostMessageW(reinterpret_cast<HWND>(window->winId()), message, virtualKey, lParam);
}

inline void pressAndRelease(const QWindow *window, UINT virtualKey)
{
    post(window, WM_KEYDOWN, virtualKey);
    post(window, WM_KEYUP, virtualKey);
}

} // namespace WindowsKeyMessages
