#pragma once
// The buffer of the standard output where it is no console: every write
// goes through the C library's stdout, and the reason of the first that
// fails is kept, so that a full disk or a closed output is told rather than
// lost. After a failure nothing more is written and the stream fails, which
// ends the tables.

#include <streambuf>

class StdoutBuffer : public std::streambuf
{
public:
    int error() const { return m_error; } // the errno of the first write that failed; 0 while none has

protected:
    std::streamsize xsputn(const char *data, std::streamsize size) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool failed(); // keeps the reason; false

    int m_error = 0;
};
