#pragma once
// The marks a test gives, best first, and how many runs got each. A
// built-in test gives «5» to «2»; an own test whose file was given, the
// marks of its file's grade bands (any words, «зачёт» as well as «5»). An
// own test whose file was not given: its order of marks is unknown, so its
// records are taken as giving «5» to «2», with any other mark they give
// after those in alphabetical order.

#include "analysis/RecordedTest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MarkCount
{
    std::string mark;
    std::int64_t count = 0;

    bool operator==(const MarkCount &) const = default;
};

using MarkCounts = std::vector<MarkCount>;

inline constexpr std::string_view LowestBuiltInMark = "2";

// The test's marks best first, each counted 0.
MarkCounts marksOf(const RecordedTest &test);
// The mark a student fails with: the test's lowest.
std::string_view failingMarkOf(const RecordedTest &test);

// Adds `count` runs with `mark` to `counts`, a new mark at the end.
void addMark(MarkCounts &counts, std::string_view mark, std::int64_t count = 1);
// The test's marks best first with the runs of `seen`; the marks the test
// does not know after them, in alphabetical order.
MarkCounts spreadOf(const RecordedTest &test, const MarkCounts &seen);

// The mean of the marks over `records` runs, when every mark is a whole
// number; none else.
std::optional<double> meanMark(const MarkCounts &counts, std::int64_t records);
