#pragma once
// Standard output and error for as long as the object lives: the output
// buffered, for the long table of a whole school, and on a Windows console
// both written in UTF-16 with WriteConsoleW, so that the letters read right
// whatever the console's code page. A pipe or a file gets the UTF-8 bytes;
// a pipe closed early ends the output, not the program. Every write to the
// output is checked: a full disk or a closed output is an error.

#include <memory>
#include <optional>
#include <string>

class ConsoleOutput
{
public:
    ConsoleOutput();
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;

    // The output takes a report's bytes as they are: on Windows a file or a
    // pipe then gets no CR before each LF.
    void forReport();
    // Hands what is left to the system; why a write to the output failed,
    // none when all of it was written or a reader stopped reading, as
    // `head` does.
    std::optional<std::string> finish();

private:
    struct Streams;
    std::unique_ptr<Streams> m_streams;
};
