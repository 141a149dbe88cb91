/*
 * Converts text between UTF-8 and a one-byte code page, a character at a time, with ASCII passing
 * unchanged. Both directions rest on HighHalf and the unbroken run from U+0410 to U+044F: byteFor
 * searches them for a character's byte, and HighBytesInUtf8 turns them once into ready UTF-8 for
 * the way back. Neither direction reports a failure; what has no counterpart is replaced.
 */
#include "text/Cp1251.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char16_t, 64> HighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457
};
constexpr char16_t Unassigned = 0xFFFD;

// The byte of a character, or -1 where there is none. U+0416 lies in the run and gives 0x0416 -
// 0x0410 + 0xC0 = 0xC6; U+0451 is entry 0x38 of HighHalf and gives 0xB8.
int byteFor(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(c - 0x0410 + 0xC0);
    // U+FFFD must not match: its entry only marks byte 0x98 as unassigned.
    for (std::size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == c && c != Unassigned)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

bool cp1251Holds(char32_t c)
{
    return byteFor(c) >= 0;
}

std::string utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // The loop has no step of its own: decodeUtf8 has to move pos forward, also over input it
    // answers with a negative value.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const long c = decodeUtf8(utf8, pos);
        const int byte = c < 0 ? -1 : byteFor(static_cast<char32_t>(c));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

namespace {

// The UTF-8 of each byte from 0x80 up, worked out once: a million records
// hold ten million such letters.
struct HighBytesInUtf8
{
    static constexpr std::size_t MostBytes = 3; // the code page's characters are all below U+10000
    std::array<std::array<char, MostBytes>, 128> bytes{};
    std::array<std::uint8_t, 128> lengths{};

    HighBytesInUtf8()
    {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            std::string utf8;
            appendUtf8(utf8, i >= 0x40 ? char32_t{0x0410} + static_cast<char32_t>(i - 0x40) : char32_t{HighHalf[i]});
            std::copy(utf8.begin(), utf8.end(), bytes[i].begin());
            lengths[i] = static_cast<std::uint8_t>(utf8.size());
        }
    }
};

} // namespace

std::string cp1251ToUtf8(std::string_view bytes)
{
    static const HighBytesInUtf8 high;
    // Room for the longest case, so the writes through `to` need no check; the final resize cuts
    // off what was not used.
    std::string out(bytes.size() * HighBytesInUtf8::MostBytes, '\0');
    char *to = out.data();
    for (const char b : bytes) {
        // Where char is signed, 0xC0 would be negative and pass for ASCII without this cast.
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80) {
            *to++ = b;
            continue;
        }
        const std::size_t i = byte - 0x80u;
        to = std::copy_n(high.bytes[i].begin(), high.lengths[i], to);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}
