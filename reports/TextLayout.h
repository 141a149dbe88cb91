#pragma once
// The terminal's text laid out in columns counted in characters, and kept
// within the 80 columns of a console unless the teacher asks for `--wide`.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t ConsoleWidth = 80;

std::size_t textWidth(std::string_view utf8);

// The text in `to` characters, blanks added before (`right`) or after it.
std::string padded(const std::string &text, std::size_t to, bool right = false);

// The text cut to at most `most` characters, the last of them "…".
std::string cutTo(std::string text, std::size_t most);

// A cell wider than its column, such as a long name, laid at the end of
// `text`'s last line: whole to the console's edge, then the next line's
// blanks up to the column after it, so that the row goes on below under its
// own columns.
void appendOnItsLine(std::string &text, std::string_view cell, std::size_t columnWidth);

// The text's parts (split after "; ") packed into lines of at most `width`
// characters, the lines after the first indented by `indent`; a part too
// long for a line is cut between words. Each line ends in "\n".
std::string wrapped(std::string_view text, std::size_t width, std::string_view indent);
