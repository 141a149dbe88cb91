#pragma once
// A stream's buffer that writes a new file through its descriptor and has
// the disk take each stretch of it as soon as it is written: the fsync that
// ends a report of hundreds of megabytes then waits for its last stretch
// only, not for all of it.

#include <array>
#include <cstddef>
#include <streambuf>
#include <sys/types.h>

class FileWriteBuffer : public std::streambuf
{
public:
    explicit FileWriteBuffer(int fd);

    int error() const { return m_error; } // the errno of the write that failed; 0 while none has

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *data, std::streamsize size) override;
    int sync() override;

private:
    bool writeBuffered();
    bool writeOut(const char *data, std::size_t size);

    int m_fd = -1;
    int m_error = 0;
    off_t m_written = 0;
    off_t m_givenToDisk = 0; // how much of the file the disk has been handed
    std::array<char, 64 * 1024> m_buffer{};
};
