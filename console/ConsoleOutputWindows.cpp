/*
 * Chooses for each standard stream where its text goes: a console gets a buffer that turns UTF-8
 * into UTF-16, while an output that is a file or a pipe goes through the C library's stdout. The
 * two streams are judged separately, so a table sent to a file can still have its errors shown on
 * the console. Whichever buffer serves the output keeps its first error, and finish() flushes
 * before asking for it. The destructors put the original buffers back while the replacements still
 * exist.
 */
#include "console/ConsoleOutput.h"

#include "console/StdoutBuffer.h"
#include "text/SystemError.h"
#include "text/WideText.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string_view>

namespace {

constexpr std::size_t MaxCharactersPerWrite = 8192; // older consoles take no more at once

// GetConsoleMode succeeds only on a console handle, so the call itself is the test and the mode it
// yields is not used.
bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

// The length of `bytes` without a character cut off at its end.
std::size_t wholeCharacters(std::string_view bytes)
{
    // Three bytes back are enough, as a cut-off character has at most three of its four. For an
    // end of E2 82, the 82 is passed over, E2 asks for 3 bytes where 2 are there, and both are
    // held back.
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // inside a character
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    // Reached for no bytes at all, or when the last ones looked at are all continuation bytes, as
    // in a complete four-byte character.
    return bytes.size();
}

// UTF-8 in, UTF-16 to the console out.
class ConsoleBuffer : public std::streambuf
{
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) { setp(m_bytes.data(), m_bytes.data() + m_bytes.size()); }

    DWORD error() const { return m_error; } // GetLastError of the first write that failed; 0 while none has

protected:
    int_type overflow(int_type c) override
    {
        // sync() leaves at most three bytes behind, which makes room for `c`.
        if (sync() != 0 || pptr() == epptr())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    // Once a write has failed, the pending text is dropped and each later call returns -1 without
    // trying the console again.
    int sync() override
    {
        const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        const std::size_t whole = wholeCharacters(pending);
        const std::wstring wide = utf16(pending.substr(0, whole));
        bool written = m_error == 0;
        for (std::wstring_view text = wide; written && !text.empty();) {
            std::size_t n = std::min(text.size(), MaxCharactersPerWrite);
            // Only a cut inside the text steps back: n is then 8192, so it cannot fall to zero and
            // stall the loop.
            if (n < text.size() && IS_HIGH_SURROGATE(text[n - 1]))
                --n; // a pair goes out together
            DWORD done = 0;
            written = ::WriteConsoleW(m_console, text.data(), static_cast<DWORD>(n), &done, nullptr);
            // At least 1, because 0 in m_error means that no write has failed.
            if (!written)
                m_error = std::max<DWORD>(::GetLastError(), 1);
            text.remove_prefix(n);
        }
        // The start of a character cut off waits for its rest.
        const std::size_t left = pending.size() - whole;
        std::copy(pending.end() - static_cast<std::ptrdiff_t>(left), pending.end(), m_bytes.begin());
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
        // setp() has moved the write position to the start, so the bytes kept there must be
        // counted in again or the next text would overwrite them.
        pbump(static_cast<int>(left));
        return written ? 0 : -1;
    }

private:
    HANDLE m_console = INVALID_HANDLE_VALUE;
    DWORD m_error = 0;
    std::array<char, 1 << 16> m_bytes{};
};

// One standard stream, taken over by a console buffer when it is a console.
struct TakenStream
{
    TakenStream(std::ostream &stream, DWORD handle) : stream(stream)
    {
        if (const HANDLE console = ::GetStdHandle(handle); isConsole(console)) {
            buffer.emplace(console);
            // The stream now points into this object, which must stay at its address until the
            // destructor has run.
            original = stream.rdbuf(&*buffer);
        }
    }
    ~TakenStream()
    {
        if (buffer) {
            // Flushed while the console buffer is still in place; afterwards the text would be out
            // of the stream's reach.
            stream.flush();
            stream.rdbuf(original);
        }
    }
    bool taken() const { return buffer.has_value(); }

    std::ostream &stream;
    std::optional<ConsoleBuffer> buffer{};
    std::streambuf *original = nullptr;
};

} // namespace

struct ConsoleOutput::Streams
{
    TakenStream out{std::cout, STD_OUTPUT_HANDLE};
    TakenStream error{std::cerr, STD_ERROR_HANDLE};
    StdoutBuffer file; // where the output is a file or a pipe
    // Set only when `file` has taken over std::cout, so it also tells the destructor whether there
    // is anything to undo.
    std::streambuf *original = nullptr;
};

ConsoleOutput::ConsoleOutput() : m_streams(std::make_unique<Streams>())
{
    if (!m_streams->out.taken()) {
        // Static, since stdout goes on using it after this object is gone, up to the flush at
        // exit.
        static char buffer[1 << 16];
        std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
        m_streams->original = std::cout.rdbuf(&m_streams->file);
    }
}

ConsoleOutput::~ConsoleOutput()
{
    if (m_streams->original) {
        std::cout.flush();
        std::cout.rdbuf(m_streams->original);
    }
}

void ConsoleOutput::forReport()
{
    if (!m_streams->out.taken())
        (void)::_setmode(::_fileno(stdout), _O_BINARY);
}

std::optional<std::string> ConsoleOutput::finish()
{
    // The flush comes first, so that a failure in the last bytes is reported too.
    std::cout.flush();
    if (m_streams->out.taken()) {
        const DWORD error = m_streams->out.buffer->error();
        if (error == 0)
            return std::nullopt;
        return systemErrorText(std::error_code(static_cast<int>(error), std::system_category()));
    }
    const int error = m_streams->file.error();
    if (error == 0 || error == EPIPE)
        return std::nullopt;
    return systemErrorText(error);
}
