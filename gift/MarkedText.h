#pragma once
// The characters of a piece of a GIFT file, each with its place in the file
// and whether a backslash made it plain text, so that the reader can tell
// a '{' that opens the answers from a "\{" and point at either.

#include "gift/TestProblem.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SourceLine
{
    int number = 0;        // from 1
    std::string_view text; // UTF-8, without its line end
};

struct MarkedChar
{
    char32_t c = 0;
    bool escaped = false; // written with a backslash before it
    int line = 0;
    int column = 0; // in characters, from 1
};

using MarkedSpan = std::span<const MarkedChar>;

// The characters of the lines joined by '\n', with GIFT's escapes resolved:
// "\~", "\=", "\#", "\{", "\}" and "\:" are the character itself, "\n" a
// line break and "\\" one backslash; a backslash before anything else stays.
std::vector<MarkedChar> markLines(std::span<const SourceLine> lines);

// The line from its first character that is no space or tab.
inline std::string_view withoutLeadingBlanks(std::string_view line)
{
    return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

// The characters of one line as they are, no backslash taken for an escape:
// a comment line's, which GIFT does not read.
std::vector<MarkedChar> plainLine(const SourceLine &line);

// Whether the character is `c` with its meaning in GIFT, not escaped.
inline bool isMark(const MarkedChar &m, char32_t c) { return !m.escaped && m.c == c; }
bool isBlank(const MarkedChar &m); // a space, tab or line break as written

// The text without the blanks at either end.
MarkedSpan trimmed(MarkedSpan text);
std::string utf8Of(MarkedSpan text);
bool hasText(MarkedSpan text); // anything but blanks

// A problem at the character's place.
TestProblem problemAt(const MarkedChar &where, std::string message);

// What is wrong with a character that Windows-1251 has not, the code page
// of the results files: "символа «★» (U+2605) нет в кодировке ...".
std::string missingFromCp1251(char32_t c);
// A problem at each character of the text that Windows-1251 has not.
void checkCp1251(MarkedSpan text, std::vector<TestProblem> &problems);
