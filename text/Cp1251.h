#pragma once
// Windows-1251, the one-byte Cyrillic code page of the results files. The
// table is our own rather than iconv's: the programs also run on Windows,
// whose C library has no iconv.

#include <string>
#include <string_view>

// Characters the code page lacks, and bytes that are not UTF-8, become '?'.
std::string utf8ToCp1251(std::string_view utf8);
// Whether the code page has the character (U+FFFD and 0x98 aside).
bool cp1251Holds(char32_t c);
// Byte 0x98, unassigned in the code page, becomes U+FFFD.
std::string cp1251ToUtf8(std::string_view bytes);
