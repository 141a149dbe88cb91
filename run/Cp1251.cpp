/*
 * Converts text between UTF-8 and Windows-1251 and cuts UTF-8 text without splitting a character.
 * The conversion to the code page, the UTF-8 test and both cutting functions share one decoder,
 * which moves the caller's position past one character, or past a single byte when the sequence
 * there is malformed, so their loops always advance. The way back needs no decoder, as one byte is
 * one character.
 */
#include "Cp1251.h"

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

// Gives -1 for a character the code page lacks. U+2116 is found at index 57 and becomes 0xB9;
// U+FFFD only fills the unassigned place in the table and must not match it.
int byteFor(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<int>(c - 0x0410 + 0xC0);
    for (std::size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == c && c != Unassigned)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0; // C0 and C1 start only overlong forms
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

} // namespace

// The position must lie inside the text. After a failure it moves by one byte only, because the
// next byte may start a valid character.
long decodeUtf8(std::string_view s, std::size_t &pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || pos + length > s.size()) {
        ++pos;
        return -1;
    }
    // The mask keeps the lead byte's payload bits: for D0 96 it is 0x1F, leaving 0x10, and the
    // second byte adds 0x16 to make U+0416.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += length;
    return static_cast<long>(c);
}

// The branches follow how many payload bits fit: 7, 11, 16 or 21. U+2116 takes the third and
// becomes E2 84 96.
void appendUtf8(std::string &out, char32_t c)
{
    char bytes[4];
    std::size_t length = 0;
    if (c < 0x80) {
        bytes[length++] = static_cast<char>(c);
    } else if (c < 0x800) {
        bytes[length++] = static_cast<char>(0xC0 | (c >> 6));
        bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes[length++] = static_cast<char>(0xE0 | (c >> 12));
        bytes[length++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes[length++] = static_cast<char>(0xF0 | (c >> 18));
        bytes[length++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.append(bytes, length);
}

std::string utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    // Each step consumes at least one byte and adds exactly one, so this is enough.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const long c = decodeUtf8(utf8, pos);
        const int byte = c < 0 ? -1 : byteFor(static_cast<char32_t>(c));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80)
            out += b;
        else if (byte >= 0xC0)
            appendUtf8(out, char32_t{0x0410} + (byte - 0xC0));
        else
            appendUtf8(out, HighHalf[byte - 0x80]);
    }
    return out;
}

bool looksLikeUtf8(std::string_view bytes)
{
    bool beyondAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const long c = decodeUtf8(bytes, pos);
        if (c < 0)
            return false;
        beyondAscii |= c >= 0x80;
    }
    // Pure ASCII reads the same in both encodings, so it is no sign of UTF-8 and gives false.
    return beyondAscii;
}

std::size_t characterCount(std::string_view utf8)
{
    // Continuation bytes are left out, so a valid character counts once, by its first byte.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string_view firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < utf8.size(); ++n)
        decodeUtf8(utf8, pos);
    return utf8.substr(0, pos);
}

std::string_view firstBytes(std::string_view utf8, std::size_t maxBytes)
{
    std::size_t end = 0;
    for (std::size_t next = 0; next < utf8.size();) {
        decodeUtf8(utf8, next);
        if (next > maxBytes)
            break;
        // The end follows only once a whole character fits: three two-byte letters under a limit
        // of 5 are cut to 4 bytes.
        end = next;
    }
    return utf8.substr(0, end);
}
