#pragma once
// UTF-8 and the UTF-16 of the Windows calls, each into the other.

#include <string>
#include <string_view>

std::wstring utf16(std::string_view utf8);
std::string utf8(std::wstring_view utf16);
