/*
 * Keeps marks with their run counts in a list whose order carries meaning. marksOf lays out the
 * test's marks with zero counts, addMark finds a mark by its text or appends it, and spreadOf
 * builds on both to put unknown marks after the known ones.
 */
#include "analysis/TestMarks.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view BuiltInMarks[] = {"5", "4", "3", LowestBuiltInMark};

// The whole text must be a number: "5" gives 5, while "5+" and "" give none.
std::optional<int> numberOf(std::string_view mark)
{
    int value = 0;
    const auto [end, error] = std::from_chars(mark.data(), mark.data() + mark.size(), value);
    if (mark.empty() || error != std::errc() || end != mark.data() + mark.size())
        return std::nullopt;
    return value;
}

} // namespace

MarkCounts marksOf(const RecordedTest &test)
{
    MarkCounts marks;
    // A mark that two bands share gets one entry, at the first one's place.
    if (test.fileGiven && !test.builtIn())
        for (const OwnGradeBand &band : test.gradeBands)
            addMark(marks, band.mark, 0);
    if (marks.empty())
        for (std::string_view mark : BuiltInMarks)
            addMark(marks, mark, 0);
    return marks;
}

std::string_view failingMarkOf(const RecordedTest &test)
{
    // Relies on the bands standing best first, so that the last is the lowest.
    if (test.fileGiven && !test.builtIn() && !test.gradeBands.empty())
        return test.gradeBands.back().mark;
    return LowestBuiltInMark;
}

void addMark(MarkCounts &counts, std::string_view mark, std::int64_t count)
{
    const auto found = std::find_if(counts.begin(), counts.end(), [&](const MarkCount &m) { return m.mark == mark; });
    if (found != counts.end())
        found->count += count;
    else
        counts.push_back({std::string(mark), count});
}

MarkCounts spreadOf(const RecordedTest &test, const MarkCounts &seen)
{
    MarkCounts spread = marksOf(test);
    const std::size_t known = spread.size();
    for (const MarkCount &m : seen)
        addMark(spread, m.mark, m.count);
    // Sorts only the tail past `known`, so the test's own marks keep their order.
    std::sort(spread.begin() + std::ptrdiff_t(known), spread.end(),
              [](const MarkCount &a, const MarkCount &b) { return a.mark < b.mark; });
    return spread;
}

std::optional<double> meanMark(const MarkCounts &counts, std::int64_t records)
{
    // Two "5" and one "4" over 3 records give 14 / 3, about 4.67. A mark that is no number leaves
    // no mean, even when its count is 0.
    std::int64_t sum = 0;
    for (const MarkCount &m : counts) {
        const std::optional<int> value = numberOf(m.mark);
        if (!value)
            return std::nullopt;
        sum += *value * m.count;
    }
    return static_cast<double>(sum) / static_cast<double>(records);
}
