#include "ConsoleOutput.h"

#include <cstdio>

struct ConsoleOutput::Streams
{
};

ConsoleOutput::ConsoleOutput()
{
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

ConsoleOutput::~ConsoleOutput() = default;
