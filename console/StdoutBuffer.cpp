/*
 * Passes bytes straight to the C library's stdout; with no put area here, single characters arrive
 * through overflow().
 */
#include "console/StdoutBuffer.h"

#include <cerrno>
#include <cstdio>

bool StdoutBuffer::failed()
{
    // EIO stands in where errno gives no reason, as 0 would read as success.
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    return false;
}

std::streamsize StdoutBuffer::xsputn(const char *data, std::streamsize size)
{
    if (m_error != 0)
        return 0;
    // A successful call need not clear errno, and an old value would pass for the reason.
    errno = 0;
    const std::size_t written = std::fwrite(data, 1, static_cast<std::size_t>(size), stdout);
    if (written < static_cast<std::size_t>(size))
        failed();
    return static_cast<std::streamsize>(written);
}

StdoutBuffer::int_type StdoutBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

int StdoutBuffer::sync()
{
    errno = 0;
    if (m_error == 0 && std::fflush(stdout) != 0)
        failed();
    return m_error == 0 ? 0 : -1;
}
