// Runs a program with a command line given to the letter: the program's
// quoted path, a blank, then ARGUMENTS as they are, its quotes and blanks
// unchanged, as a script or PowerShell hands them on (Wine would quote
// each argument its own way). Waits for the program and exits with its
// exit code.
//   exact-command-line PROGRAM ARGUMENTS
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

int main()
{
    int argc = 0;
    wchar_t **argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc != 3) {
        std::fputs("usage: exact-command-line PROGRAM ARGUMENTS\n", stderr);
        return 2;
    }
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\" " + argv[2];
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        std::fprintf(stderr, "exact-command-line: cannot start %ls (error %lu)\n", argv[1], ::GetLastError());
        return 2;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 2;
    ::GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}
