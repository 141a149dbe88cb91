#pragma once
// Standard output and error for as long as the object lives: the output
// buffered, for the long table of a whole school, and on a Windows console
// both written in UTF-16 with WriteConsoleW, so that the letters read right
// whatever the console's code page. A pipe or a file gets the UTF-8 bytes;
// a pipe closed early ends the output, not the program.

#include <memory>

class ConsoleOutput
{
public:
    ConsoleOutput();
    ~ConsoleOutput(); // a console gets what is left
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;

private:
    struct Streams;
    std::unique_ptr<Streams> m_streams;
};
