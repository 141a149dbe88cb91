/*
 * Measures, pads, cuts and wraps terminal text, counting characters instead of bytes so that
 * Cyrillic columns line up. Padding, cutting and wrapping all measure through textWidth. The
 * wrapping takes parts, or the single words of a part too long, and fills one pending line, which
 * moves to the output once the next piece would overflow it.
 */
#include "reports/TextLayout.h"

#include "text/Utf8.h"

#include <vector>

std::size_t textWidth(std::string_view utf8)
{
    return characterCount(utf8);
}

std::string padded(const std::string &text, std::size_t to, bool right)
{
    const std::string fill(to > textWidth(text) ? to - textWidth(text) : 0, ' ');
    return right ? fill + text : text + fill;
}

std::string cutTo(std::string text, std::size_t most)
{
    // The ellipsis takes one of the characters: "abcdefgh" cut to 5 keeps "abcd" and gains "…". A
    // limit of 0 leaves the text whole.
    if (most > 0 && textWidth(text) > most) {
        text.resize(firstCharacters(text, most - 1).size());
        text += "…";
    }
    return text;
}

void appendOnItsLine(std::string &text, std::string_view cell, std::size_t columnWidth)
{
    // Without a newline rfind gives npos, and npos + 1 wraps to 0, so the whole text counts as the
    // last line.
    const std::size_t before = textWidth(std::string_view(text).substr(text.rfind('\n') + 1));
    text.append(cutTo(std::string(cell), ConsoleWidth - before)).append(1, '\n').append(before + columnWidth + 2, ' ');
}

namespace {

// Splits after each `separator`, keeping it with the part before.
std::vector<std::string_view> partsOf(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at + separator.size()));
        text.remove_prefix(at + separator.size());
    }
    if (!text.empty())
        parts.push_back(text);
    return parts;
}

} // namespace

std::string wrapped(std::string_view text, std::size_t width, std::string_view indent)
{
    std::string out, line;
    const auto put = [&](std::string_view part) {
        std::string piece(part);
        while (!line.empty() && !piece.empty() && piece.front() == ' ' && textWidth(line) + textWidth(piece) > width)
            piece.erase(0, 1);
        // A line holding only the indent is not put out, or a long word after it would leave a
        // blank line behind.
        if (!line.empty() && line != indent && textWidth(line) + textWidth(piece) > width) {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + '\n';
            line = std::string(indent);
            while (!piece.empty() && piece.front() == ' ')
                piece.erase(0, 1);
        }
        line += piece;
    };
    for (std::string_view part : partsOf(text, "; "))
        if (textWidth(part) + textWidth(indent) <= width)
            put(part);
        else
            for (std::string_view word : partsOf(part, " "))
                put(word);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return out + cutTo(line, width) + '\n';
}
