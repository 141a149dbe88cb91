/*
 * Points the standard error's descriptor at NUL on construction and back at its saved copy on
 * destruction.
 */
#include "reports/SilencedStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

SilencedStderr::SilencedStderr()
{
    // Text already buffered still goes to the real standard error.
    std::fflush(stderr);
    const int nowhere = ::_open("NUL", _O_WRONLY);
    if (nowhere < 0)
        return;
    m_saved = ::_dup(_fileno(stderr));
    if (m_saved >= 0)
        ::_dup2(nowhere, _fileno(stderr));
    ::_close(nowhere);
}

SilencedStderr::~SilencedStderr()
{
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    ::_dup2(m_saved, _fileno(stderr));
    ::_close(m_saved);
}
