#include "ConsoleOutput.h"

#include <csignal>
#include <cstdio>

struct ConsoleOutput::Streams
{
};

ConsoleOutput::ConsoleOutput()
{
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    // A reader that stops reading, as `head` does, ends the table, not the
    // run: the report files written meanwhile are finished and put in place.
    std::signal(SIGPIPE, SIG_IGN);
}

ConsoleOutput::~ConsoleOutput() = default;
