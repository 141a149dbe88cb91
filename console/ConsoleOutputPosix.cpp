#include "console/ConsoleOutput.h"

#include "console/StdoutBuffer.h"
#include "text/SystemError.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

struct ConsoleOutput::Streams
{
    StdoutBuffer buffer;
    std::streambuf *original = nullptr;
};

ConsoleOutput::ConsoleOutput() : m_streams(std::make_unique<Streams>())
{
    // A standard stream the caller closed (`>&-`) gets a descriptor that
    // takes no writes, so that no file the tool opens takes its number, and
    // the table with it: writing the output then fails, as it should.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            (void)::open("/dev/null", O_RDONLY | O_CLOEXEC);
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    // A reader that stops reading, as `head` does, ends the table, not the
    // run: the report files written meanwhile are finished and put in place.
    std::signal(SIGPIPE, SIG_IGN);
    m_streams->original = std::cout.rdbuf(&m_streams->buffer);
}

ConsoleOutput::~ConsoleOutput()
{
    std::cout.flush();
    std::cout.rdbuf(m_streams->original);
}

void ConsoleOutput::forReport()
{
}

std::optional<std::string> ConsoleOutput::finish()
{
    std::cout.flush();
    const int error = m_streams->buffer.error();
    if (error == 0 || error == EPIPE)
        return std::nullopt;
    return systemErrorText(error);
}
