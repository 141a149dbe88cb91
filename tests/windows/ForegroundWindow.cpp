// Waits until the window titled TITLE is the foreground window and has the
// keyboard focus of its thread, as Windows sees it: keys sent then go to
// it. Prints its window style in hex; with --close, then closes it as the
// desktop's close command does.
//   foreground-window TITLE [--close]
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr auto Deadline = std::chrono::seconds(60);
constexpr auto PollInterval = std::chrono::milliseconds(20);

std::wstring titleOf(HWND window)
{
    wchar_t title[256] = L"";
    ::GetWindowTextW(window, title, 256);
    return title;
}

// The window when it is in the foreground with its thread's focus.
HWND focusedForeground(const std::wstring &title)
{
    const HWND window = ::GetForegroundWindow();
    if (!window || titleOf(window) != title)
        return nullptr;
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &thread))
        return nullptr;
    return thread.hwndActive == window && thread.hwndFocus == window ? window : nullptr;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc < 2) {
        std::fputs("usage: foreground-window TITLE [--close]\n", stderr);
        return 2;
    }
    const std::wstring title = argv[1];
    const bool close = argc > 2 && std::wstring(argv[2]) == L"--close";
    const auto deadline = std::chrono::steady_clock::now() + Deadline;
    HWND window = nullptr;
    while (!(window = focusedForeground(title))) {
        if (std::chrono::steady_clock::now() > deadline) {
            const HWND foreground = ::GetForegroundWindow();
            std::fprintf(stderr, "foreground-window: not in the foreground with the focus; the foreground is \"%ls\"\n",
                         foreground ? titleOf(foreground).c_str() : L"");
            return 1;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    std::printf("0x%08lX\n", static_cast<unsigned long>(::GetWindowLongW(window, GWL_STYLE)));
    if (close)
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}
