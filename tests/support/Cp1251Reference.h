/*
 * Converts whole strings between UTF-8 and code page 1251 under the same two function names on
 * either platform. Both names hand their code pages to one converter, which returns the complete
 * result or throws std::runtime_error.
 */
#pragma once
// Windows-1251 as the system has it (the C library's iconv, or Windows' own
// code page tables): a reference that owes nothing to the programs' table.

#include <stdexcept>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>

inline std::string convertCodePage(std::string_view text, UINT from, UINT to)
{
    const int wideLength = ::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr, 0);
    // Empty text also measures 0, so only non-empty text with that result has failed.
    if (wideLength == 0 && !text.empty())
        throw std::runtime_error("text not convertible");
    std::wstring wide(std::size_t(wideLength), L'\0');
    ::MultiByteToWideChar(from, 0, text.data(), int(text.size()), wide.data(), wideLength);
    BOOL lost = FALSE;
    // WideCharToMultiByte rejects a lost-character pointer when the target is UTF-8; for 1251 it
    // is needed, or a substitute character would pass unnoticed.
    const int length = ::WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr,
                                             to == CP_UTF8 ? nullptr : &lost);
    std::string out(std::size_t(length), '\0');
    ::WideCharToMultiByte(to, 0, wide.data(), wideLength, out.data(), length, nullptr, to == CP_UTF8 ? nullptr : &lost);
    if (lost)
        throw std::runtime_error("text not convertible");
    return out;
}

inline std::string referenceCp1251(std::string_view utf8) { return convertCodePage(utf8, CP_UTF8, 1251); }
inline std::string referenceUtf8(std::string_view cp1251) { return convertCodePage(cp1251, 1251, CP_UTF8); }

#else
#include <iconv.h>

inline std::string iconvConvert(std::string_view text, const char *from, const char *to)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert between these code pages");
    // A 1251 byte takes at most three bytes in UTF-8, so four per input byte suffice.
    std::string in(text), out(text.size() * 4 + 4, '\0');
    char *inPtr = in.data(), *outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t result = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    // The descriptor is already closed, so throwing does not leak it.
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("iconv: text not convertible");
    // Six Cyrillic letters going to UTF-8 fill 12 of 28 bytes; outLeft is then 16, and that
    // padding is cut.
    out.resize(out.size() - outLeft);
    return out;
}

inline std::string referenceCp1251(std::string_view utf8)
{
    return iconvConvert(utf8, "UTF-8", "CP1251");
}

inline std::string referenceUtf8(std::string_view cp1251)
{
    return iconvConvert(cp1251, "CP1251", "UTF-8");
}

#endif
