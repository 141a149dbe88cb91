#include "text/RussianOrder.h"

#include "text/Utf8.h"

#include <algorithm>
#include <compare>

namespace {

char32_t folded(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я'))
        return c + 0x20;
    if (c == U'Ё' || c == U'ё')
        return U'е';
    return c;
}

bool blank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

bool digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Lower-case Cyrillic letters follow the alphabet in their code points once
// "ё" is "е"; a run of digits compares by its value.
std::strong_ordering compareFolded(const std::u32string &a, const std::u32string &b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei]))
                ++ei;
            while (ej < b.size() && digit(b[ej]))
                ++ej;
            std::size_t si = i, sj = j; // leading zeros do not count
            while (si + 1 < ei && a[si] == U'0')
                ++si;
            while (sj + 1 < ej && b[sj] == U'0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si <=> ej - sj;
            if (const auto order = std::u32string_view(a).substr(si, ei - si)
                                   <=> std::u32string_view(b).substr(sj, ej - sj);
                order != 0)
                return order;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] <=> b[j];
        ++i;
        ++j;
    }
    return a.size() - i <=> b.size() - j;
}

std::u32string foldedCharacters(std::string_view utf8)
{
    std::u32string text = utf8Characters(utf8);
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    std::transform(text.begin(), text.end(), text.begin(), folded);
    return text;
}

} // namespace

std::string foldedName(std::string_view utf8)
{
    std::string out;
    for (char32_t c : foldedCharacters(utf8))
        appendUtf8(out, c);
    return out;
}

bool russianLess(std::string_view a, std::string_view b)
{
    const auto order = compareFolded(foldedCharacters(a), foldedCharacters(b));
    if (order != 0)
        return order < 0;
    // Names equal so: "е" before "ё", upper case before lower.
    const auto key = [](std::string_view text) {
        std::u32string out = utf8Characters(text);
        for (char32_t &c : out)
            c = c == U'Ё' ? U'Е' * 2 + 1 : c == U'ё' ? U'е' * 2 + 1 : c * 2;
        return out;
    };
    return key(a) < key(b);
}
