// Starts the program of a shortcut as the shell does when a Start menu
// entry is clicked: the target, the arguments and the working folder read
// back from the .lnk through IShellLinkW, and the target started with them.
// Once the program has started and waits for input, prints, in UTF-8, what
// it was given, a line each, and ends it.
//   open-shortcut SHORTCUT.lnk
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD StartDeadlineMs = 60000;

std::string utf8(const std::wstring &text)
{
    const int length = static_cast<int>(text.size());
    std::string bytes(
        static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                          nullptr);
    return bytes;
}

int fail(const char *what, unsigned long code)
{
    std::fprintf(stderr, "open-shortcut: %s (0x%08lX)\n", what, code);
    return 1;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc != 2) {
        std::fputs("usage: open-shortcut SHORTCUT.lnk\n", stderr);
        return 2;
    }
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    HRESULT result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                        reinterpret_cast<void **>(&link));
    if (FAILED(result) || FAILED(result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) ||
        FAILED(result = file->Load(argv[1], STGM_READ)))
        return fail("cannot read the shortcut", static_cast<unsigned long>(result));
    wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"", arguments[INFOTIPSIZE] = L"";
    link->GetPath(target, MAX_PATH, nullptr, 0);
    link->GetWorkingDirectory(folder, MAX_PATH);
    link->GetArguments(arguments, INFOTIPSIZE);

    std::wstring commandLine = L"\"" + std::wstring(target) + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(target, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, *folder ? folder : nullptr,
                          &startup, &process)) {
        std::fprintf(stderr, "open-shortcut: cannot start \"%s\" in \"%s\"\n", utf8(target).c_str(),
                     utf8(folder).c_str());
        return fail("CreateProcess failed", ::GetLastError());
    }
    const DWORD waited = ::WaitForInputIdle(process.hProcess, StartDeadlineMs);
    std::printf("program: %s\nfolder: %s\narguments: %s\n", utf8(target).c_str(), utf8(folder).c_str(),
                utf8(arguments).c_str());
    ::TerminateProcess(process.hProcess, 0);
    ::WaitForSingleObject(process.hProcess, StartDeadlineMs);
    return waited == 0 ? 0 : fail("the program did not start", waited);
}
