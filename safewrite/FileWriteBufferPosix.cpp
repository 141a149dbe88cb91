/*
 * Collects a stream's output in a fixed buffer and writes it to the descriptor when the buffer
 * fills or the stream is flushed. The first failed write is kept in m_error and makes later
 * flushes fail too. Destruction does not flush, so the stream must be flushed before the
 * descriptor is closed.
 */
#include "safewrite/FileWriteBuffer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

FileWriteBuffer::FileWriteBuffer(int fd) : m_fd(fd)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool FileWriteBuffer::writeOut(const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in and m_error never stays 0
            // after a failure.
            m_error = written < 0 ? errno : EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FileWriteBuffer::writeBuffered()
{
    const char *buffered = pbase();
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0 && (size == 0 || writeOut(buffered, size));
}

FileWriteBuffer::int_type FileWriteBuffer::overflow(int_type c)
{
    if (!writeBuffered())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

// A chunk of a table, hundreds of kilobytes, goes to the file as it is.
std::streamsize FileWriteBuffer::xsputn(const char *data, std::streamsize size)
{
    const auto length = static_cast<std::size_t>(size);
    if (length > static_cast<std::size_t>(epptr() - pptr())) {
        if (!writeBuffered())
            return 0;
        // The buffer was emptied first, which keeps the bytes in order; 65536 bytes or more then
        // skip the copy.
        if (length >= m_buffer.size())
            return writeOut(data, length) ? size : 0;
    }
    std::memcpy(pptr(), data, length);
    pbump(static_cast<int>(length));
    return size;
}

int FileWriteBuffer::sync()
{
    return writeBuffered() ? 0 : -1;
}
