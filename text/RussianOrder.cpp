/*
 * Folds names to a common form and orders them by it, falling back on the original characters to
 * separate names that fold alike. Folding for comparison has a quick path that works on the UTF-8
 * bytes and a general one that decodes to code points; both must give the same result. Sort keys
 * hold the decoded folded text, so a sort decodes again only to break ties.
 */
#include "text/RussianOrder.h"

#include "text/Utf8.h"

#include <algorithm>
#include <compare>
#include <optional>

namespace {

// Both the Latin capitals and "А" to "Я" lie 0x20 below their small letters. "Ё" lies outside that
// run and needs its own case.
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
            // Stops at the last digit, so that "000" keeps one zero and counts as 0.
            while (si + 1 < ei && a[si] == U'0')
                ++si;
            while (sj + 1 < ej && b[sj] == U'0')
                ++sj;
            // Without leading zeros the longer number is the greater, and equal lengths compare
            // digit by digit. Nothing is converted to an integer, so a run of any length cannot
            // overflow. "8а" comes before "10а" because 1 digit is less than 2.
            if (ei - si != ej - sj)
                return ei - si <=> ej - sj;
            if (const auto order = std::u32string_view(a).substr(si, ei - si)
                                   <=> std::u32string_view(b).substr(sj, ej - sj);
                order != 0)
                return order;
            // Equal values are passed over whole, though the runs may differ in length: "08" and
            // "8" tie here.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] <=> b[j];
        ++i;
        ++j;
    }
    // At least one text is used up here, so the one with characters left comes later.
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

// ASCII and two-byte characters, the names of a school, folded in place;
// none for other text.
std::optional<std::string> foldedTwoByteText(std::string_view utf8)
{
    while (!utf8.empty() && (utf8.back() == ' ' || utf8.back() == '\t'))
        utf8.remove_suffix(1);
    while (!utf8.empty() && (utf8.front() == ' ' || utf8.front() == '\t'))
        utf8.remove_prefix(1);
    std::string out(utf8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto lead = static_cast<unsigned char>(out[i]);
        if (lead < 0x80) {
            if (lead >= 'A' && lead <= 'Z')
                out[i] = static_cast<char>(lead + 0x20);
            continue;
        }
        // Anything but a complete two-byte sequence gives up the quick path, and foldedName starts
        // again from the original text.
        if (lead < 0xC2 || lead > 0xDF || i + 1 == out.size() || (static_cast<unsigned char>(out[i + 1]) & 0xC0) != 0x80)
            return std::nullopt;
        const auto trail = static_cast<unsigned char>(out[++i]);
        // After the increment above, i is at the trail byte. "А" to "П" keep their lead byte: D0
        // 90 becomes D0 B0. "Р" to "Я" change it too: D0 A0 becomes D1 80. Each replacement is two
        // bytes for two, so the length and the loop's position hold.
        if (lead == 0xD0 && trail >= 0x90 && trail <= 0x9F) // "А" to "П"
            out[i] = static_cast<char>(trail + 0x20);
        else if (lead == 0xD0 && trail >= 0xA0 && trail <= 0xAF) // "Р" to "Я"
            out.replace(i - 1, 2, {'\xD1', static_cast<char>(trail - 0x20)});
        else if ((lead == 0xD0 && trail == 0x81) || (lead == 0xD1 && trail == 0x91)) // "Ё", "ё"
            out.replace(i - 1, 2, "\xD0\xB5");
    }
    return out;
}

} // namespace

std::string foldedName(std::string_view utf8)
{
    if (std::optional<std::string> folded = foldedTwoByteText(utf8))
        return std::move(*folded);
    std::string out;
    for (char32_t c : foldedCharacters(utf8))
        appendUtf8(out, c);
    return out;
}

RussianSortKey::RussianSortKey(std::string_view utf8) : m_folded(foldedCharacters(utf8)), m_name(utf8) {}

bool RussianSortKey::operator<(const RussianSortKey &other) const
{
    const auto order = compareFolded(m_folded, other.m_folded);
    if (order != 0)
        return order < 0;
    // Names equal so: "е" before "ё", upper case before lower.
    const auto key = [](std::string_view text) {
        // Doubling the code points leaves a gap after each letter for "ё": "е" is 1077 and becomes
        // 2154, "ё" takes 2155, and "ж" becomes 2156.
        std::u32string out = utf8Characters(text);
        for (char32_t &c : out)
            c = c == U'Ё' ? U'Е' * 2 + 1 : c == U'ё' ? U'е' * 2 + 1 : c * 2;
        return out;
    };
    // Identical names are settled without building keys, and neither is less than the other, as a
    // sort requires.
    return m_name != other.m_name && key(m_name) < key(other.m_name);
}

bool russianLess(std::string_view a, std::string_view b)
{
    return RussianSortKey(a) < RussianSortKey(b);
}
