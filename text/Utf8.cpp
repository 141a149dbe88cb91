/*
 * Converts between UTF-8 bytes and code points, and checks, counts or cuts text by character.
 * Checking, cutting and utf8Characters walk the text with decodeUtf8, which moves the caller's
 * position forward on every call, so their loops end on malformed input too. characterCount only
 * classifies bytes, so on malformed text it can differ from the number of decoding steps. The cut
 * functions return views into the caller's text, which must outlive them.
 */
#include "text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0; // C0 and C1 start only overlong forms
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

} // namespace

// Needs pos < s.size(), as the lead byte is read unchecked. A failure moves on by one byte only,
// so a good character after a broken one survives: E2 41 gives -1, then 'A'.
long decodeUtf8(std::string_view s, std::size_t &pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || pos + length > s.size()) {
        ++pos;
        return -1;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For D0
    // 96, 0x10 shifted by six and joined with 0x16 gives U+0416.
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

bool looksLikeUtf8(std::string_view bytes)
{
    bool beyondAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const long c = decodeUtf8(bytes, pos);
        if (c < 0)
            return false;
        beyondAscii |= c >= 0x80;
    }
    return beyondAscii;
}

// All the bytes but those that continue a character (10xxxxxx), eight at a
// time: a table of a million rows counts the characters of every cell.
std::size_t characterCount(std::string_view utf8)
{
    constexpr std::uint64_t TopBits = 0x8080808080808080, OnesAdded = 0x0101010101010101;
    std::size_t continuing = 0, i = 0;
    for (; i + sizeof(std::uint64_t) <= utf8.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t bytes;
        // Copied rather than read through a cast pointer, since the text may start at an unaligned
        // address.
        std::memcpy(&bytes, utf8.data() + i, sizeof bytes);
        // The shift puts each byte's bit 6 under its bit 7; bits spilling in from a neighbour land
        // in bit 0 and are masked away.
        const std::uint64_t ones = (bytes & ~(bytes << 1) & TopBits) >> 7; // 1 in each byte with bit 7 set, bit 6 clear
        // The sum is at most 8, so no byte overflows into the next, and byte order does not
        // matter.
        continuing += static_cast<std::size_t>((ones * OnesAdded) >> 56);  // their sum, in the top byte
    }
    for (; i < utf8.size(); ++i)
        continuing += (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
    return utf8.size() - continuing;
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
        // Tested before end moves, so end stays after the last character that fits: two 2-byte
        // characters with maxBytes 3 give 2 bytes.
        if (next > maxBytes)
            break;
        end = next;
    }
    return utf8.substr(0, end);
}

std::u32string utf8Characters(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const long c = decodeUtf8(utf8, pos);
        out += c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
    }
    return out;
}
