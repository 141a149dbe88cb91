/*
 * Walks the text with decodeUtf8, copying ordinary characters byte for byte and writing escapes
 * for the rest; a backslash already in the text is not doubled, so the result cannot be reliably
 * turned back.
 */
#include "text/VisibleText.h"

#include "text/Utf8.h"

#include <cstdio>

namespace {

bool shownAsEscape(long c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F)    // C0, DEL, C1
           || c == 0x200E || c == 0x200F             // direction marks
           || (c >= 0x202A && c <= 0x202E)           // embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069);          // isolates
}

} // namespace

std::string visibleText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const long c = decodeUtf8(utf8, pos);
        char escape[12];
        // The position has already moved, so the bad byte is read at start; FF becomes \xFF.
        if (c < 0)
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(utf8[start]));
        else if (shownAsEscape(c))
            std::snprintf(escape, sizeof escape, c < 0x80 ? "\\x%02lX" : "\\u%04lX", c);
        else {
            out.append(utf8.substr(start, pos - start));
            continue;
        }
        out += escape;
    }
    return out;
}
