#pragma once
// A stream's buffer that writes a new file through its descriptor, keeping
// the reason of the first write that failed.

#include <array>
#include <cstddef>
#include <streambuf>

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
    std::array<char, 64 * 1024> m_buffer{};
};
