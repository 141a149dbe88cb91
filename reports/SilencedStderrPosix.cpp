/*
 * Sends descriptor 2 to /dev/null for the object's lifetime, and leaves it as it is where the
 * opening or the copy fails.
 */
#include "reports/SilencedStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

SilencedStderr::SilencedStderr()
{
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_saved >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

SilencedStderr::~SilencedStderr()
{
    if (m_saved < 0)
        return;
    // Flushed while still silenced, or lines left in the buffer would surface afterwards.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}
