#pragma once
// UTF-8, the text of the programs, the screens and the teacher's reports.

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the UTF-8 character at pos and moves past it; -1 for a byte that
// starts no valid sequence.
long decodeUtf8(std::string_view utf8, std::size_t &pos);

void appendUtf8(std::string &out, char32_t c);

// The characters of the UTF-8 text; a byte that starts none is U+FFFD.
std::u32string utf8Characters(std::string_view utf8);

// Valid UTF-8 that holds at least one character beyond ASCII: text that
// was written in UTF-8 rather than in a one-byte code page.
bool looksLikeUtf8(std::string_view bytes);

// How many characters the UTF-8 text holds: the bytes that begin one.
std::size_t characterCount(std::string_view utf8);

// The UTF-8 text cut to its first `count` characters, never inside one.
std::string_view firstCharacters(std::string_view utf8, std::size_t count);
// The UTF-8 text cut to at most `maxBytes` bytes, never inside a character.
std::string_view firstBytes(std::string_view utf8, std::size_t maxBytes);
