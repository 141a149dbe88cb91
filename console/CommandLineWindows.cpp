// The arguments as Windows keeps them, in UTF-16: the ANSI argv of main()
// loses every letter outside the code page, and a path made from narrow
// text would be read in it.
#include "console/CommandLine.h"

#include "text/WideText.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

std::vector<std::string> CommandLine::systemArguments(int argc, char *argv[])
{
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

namespace {

bool isSeparator(char8_t c)
{
    return c == u8'\\' || c == u8'/';
}

// \\server\share alone, which the C runtime takes for a folder only with a
// separator after it.
bool namesShareFolder(std::u8string_view text)
{
    if (text.size() < 5 || !isSeparator(text[0]) || !isSeparator(text[1]) || text[2] == u8'?' || text[2] == u8'.')
        return false;
    const auto parts = std::count_if(text.begin() + 2, text.end(), isSeparator);
    return parts == 1 && !isSeparator(text[2]) && !isSeparator(text.back());
}

} // namespace

std::filesystem::path CommandLine::path(const std::string &argument)
{
    std::u8string text(argument.begin(), argument.end());
    if (namesShareFolder(text))
        text += u8'\\';
    return text;
}

bool CommandLine::namesStandardOutput(const std::string &argument)
{
    return argument == "-";
}
