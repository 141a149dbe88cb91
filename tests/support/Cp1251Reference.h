#pragma once
// Windows-1251 as the C library's iconv has it: a reference that owes
// nothing to the programs' own table.

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

inline std::string iconvConvert(std::string_view text, const char *from, const char *to)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert between these code pages");
    std::string in(text), out(text.size() * 4 + 4, '\0');
    char *inPtr = in.data(), *outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t result = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("iconv: text not convertible");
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
