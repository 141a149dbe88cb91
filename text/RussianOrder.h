#pragma once
// Names as a Russian reader compares and sorts them: case and the blanks
// round a name do not count, "ё" is "е", and the numbers in a name go by
// their value ("8А" before "10А"). The same on every system, without a
// locale.

#include <string>
#include <string_view>

// The name as names are compared: blanks round it gone, letters in lower
// case, "ё" as "е".
std::string foldedName(std::string_view utf8);

// Alphabetical order of the folded names, numbers by value; names equal so
// are ordered by their own characters, so that the order is total.
bool russianLess(std::string_view a, std::string_view b);

// A name's place in that order, worked out once: sorting many names
// compares these instead of decoding both names at every comparison. It
// points to the name, which must outlive it.
class RussianSortKey
{
public:
    explicit RussianSortKey(std::string_view utf8);
    bool operator<(const RussianSortKey &other) const;

private:
    std::u32string m_folded;
    std::string_view m_name;
};

struct RussianLess
{
    bool operator()(std::string_view a, std::string_view b) const { return russianLess(a, b); }
};
