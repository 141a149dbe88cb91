/*
 * Converts in two passes, one call to measure and one to fill a string of exactly that size.
 */
#include "text/WideText.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

std::wstring utf16(std::string_view utf8)
{
    const int size = static_cast<int>(utf8.size());
    // The explicit length means no terminator is needed or counted, and embedded nulls pass
    // through; empty text measures 0 and gives an empty string.
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
                      L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string utf8(std::wstring_view utf16)
{
    const int size = static_cast<int>(utf16.size());
    std::string bytes(static_cast<std::size_t>(
                          ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr)),
                      '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                          nullptr);
    return bytes;
}
