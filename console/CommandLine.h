#pragma once
// The command line as the program reads it: every argument a UTF-8 text,
// also on Windows, which hands it over in UTF-16 whatever the code page,
// and the file or folder an argument names.

#include <filesystem>
#include <string>
#include <vector>

class CommandLine
{
public:
    CommandLine(int argc, char *argv[]) : m_arguments(systemArguments(argc, argv))
    {
        for (std::string &argument : m_arguments)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
    }
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // As main() gets them, for getopt.
    int argc() const { return static_cast<int>(m_arguments.size()); }
    char **argv() { return m_pointers.data(); }

    // The path an argument, or a part of the program's own output, names.
    static std::filesystem::path path(const std::string &argument);
    // Whether a report's argument names the standard output: "-".
    static bool namesStandardOutput(const std::string &argument);

private:
    static std::vector<std::string> systemArguments(int argc, char *argv[]);

    std::vector<std::string> m_arguments{};
    std::vector<char *> m_pointers{};
};
