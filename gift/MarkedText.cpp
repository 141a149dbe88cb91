/*
 * Turns a question's lines into characters that carry their place and an escaped flag, which the
 * other functions then cut, test and turn back into UTF-8. markLines resolves the backslashes
 * once, so later code asks isMark instead of looking for them again. The spans that trimmed
 * returns point into the caller's characters, which must outlive them. A line break written as
 * "\n" counts as text, so trimming stops at it.
 */
#include "gift/MarkedText.h"

#include "text/Cp1251.h"
#include "text/Utf8.h"

#include <cstdio>

namespace {

bool isEscapable(char32_t c)
{
    return c == U'~' || c == U'=' || c == U'#' || c == U'{' || c == U'}' || c == U':' || c == U'\\';
}

} // namespace

std::vector<MarkedChar> markLines(std::span<const SourceLine> lines)
{
    std::vector<MarkedChar> out;
    for (const SourceLine &line : lines) {
        // The joining break sits one column past the last character before it. Empty lines at the
        // very start add nothing, since there is no character yet to take a place from.
        if (!out.empty())
            out.push_back({U'\n', false, out.back().line, out.back().column + 1});
        const std::u32string chars = utf8Characters(line.text);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const int column = static_cast<int>(i) + 1;
            // A pair takes the backslash's column and the next character keeps its own: "a\{b"
            // gives columns 1, 2 and 4. A backslash that ends its line stays as it is.
            if (chars[i] == U'\\' && i + 1 < chars.size() && (isEscapable(chars[i + 1]) || chars[i + 1] == U'n')) {
                out.push_back({chars[i + 1] == U'n' ? U'\n' : chars[i + 1], true, line.number, column});
                ++i;
            } else {
                out.push_back({chars[i], false, line.number, column});
            }
        }
    }
    return out;
}

std::vector<MarkedChar> plainLine(const SourceLine &line)
{
    std::vector<MarkedChar> out;
    int column = 0;
    for (const char32_t c : utf8Characters(line.text))
        out.push_back({c, false, line.number, ++column});
    return out;
}

bool isBlank(const MarkedChar &m)
{
    return !m.escaped && (m.c == U' ' || m.c == U'\t' || m.c == U'\n');
}

MarkedSpan trimmed(MarkedSpan text)
{
    while (!text.empty() && isBlank(text.front()))
        text = text.subspan(1);
    while (!text.empty() && isBlank(text.back()))
        text = text.first(text.size() - 1);
    return text;
}

std::string utf8Of(MarkedSpan text)
{
    std::string out;
    out.reserve(text.size());
    for (const MarkedChar &m : text)
        appendUtf8(out, m.c);
    return out;
}

bool hasText(MarkedSpan text)
{
    return !trimmed(text).empty();
}

TestProblem problemAt(const MarkedChar &where, std::string message)
{
    return {where.line, where.column, std::move(message)};
}

std::string missingFromCp1251(char32_t c)
{
    std::string character;
    appendUtf8(character, c);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return "символа «" + character + "» (" + code + ") нет в кодировке Windows-1251, в которой пишется файл результатов";
}

void checkCp1251(MarkedSpan text, std::vector<TestProblem> &problems)
{
    for (const MarkedChar &m : text)
        if (!cp1251Holds(m.c))
            problems.push_back(problemAt(m, missingFromCp1251(m.c)));
}
