// Runs a program with its standard output and error on a console screen
// buffer, and writes what that console then shows, line by line in UTF-8,
// to a file: what a teacher reads in the console window. Exits with the
// program's own exit code.
//   console-capture OUTPUT PROGRAM [ARGUMENTS...]
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr SHORT Columns = 400; // wider than any line of the summary
constexpr SHORT Rows = 3000;

// One argument as the C runtime splits a command line back into arguments.
std::wstring quoted(const std::wstring &argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L'"';
}

std::string utf8(const wchar_t *text, int length)
{
    std::string bytes(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr,
                                                                     nullptr)),
                      '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc < 3) {
        std::fputs("usage: console-capture OUTPUT PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    // A console of its own, whatever the helper was started from.
    ::FreeConsole();
    if (!::AllocConsole()) {
        std::fprintf(stderr, "console-capture: no console (error %lu)\n", ::GetLastError());
        return 2;
    }
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const HANDLE screen = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                      &inherited, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (screen == INVALID_HANDLE_VALUE || !::SetConsoleScreenBufferSize(screen, {Columns, Rows})) {
        std::fprintf(stderr, "console-capture: no console screen buffer (error %lu)\n", ::GetLastError());
        return 2;
    }
    std::wstring commandLine = quoted(argv[2]);
    for (int i = 3; i < argc; ++i)
        commandLine += L' ' + quoted(argv[i]);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = screen;
    startup.hStdError = screen;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process)) {
        std::fprintf(stderr, "console-capture: could not start the program (error %lu)\n", ::GetLastError());
        return 2;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 2;
    ::GetExitCodeProcess(process.hProcess, &exitCode);

    CONSOLE_SCREEN_BUFFER_INFO info = {};
    ::GetConsoleScreenBufferInfo(screen, &info);
    const SHORT lines = info.dwCursorPosition.X > 0 ? info.dwCursorPosition.Y + 1 : info.dwCursorPosition.Y;
    FILE *out = ::_wfopen(argv[1], L"wb");
    if (!out)
        return 2;
    for (SHORT y = 0; y < lines; ++y) {
        wchar_t line[Columns];
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, line, Columns, {0, y}, &read);
        int length = static_cast<int>(read);
        while (length > 0 && line[length - 1] == L' ')
            --length;
        std::fputs((utf8(line, length) + '\n').c_str(), out);
    }
    std::fclose(out);
    return static_cast<int>(exitCode);
}
