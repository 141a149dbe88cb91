#include "analysis/ItemAnalysis.h"

#include "content/BuiltInTests.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace {

constexpr double ChanceLevel = 1.0 / OptionCount; // one of the options picked at random
constexpr double TooEasy = 0.90;
constexpr double WeakDiscrimination = 0.20;
constexpr int KeyCheckWrongAnswers = 5; // fewer make a negative correlation chance
constexpr double UpperLowerShare = 0.27;

// Pearson's correlation from sums over n pairs, exact until the last
// division; none when either side does not vary.
std::optional<double> correlation(long long n, long long sx, long long sy, long long sxx, long long syy,
                                  long long sxy)
{
    const long long covariance = n * sxy - sx * sy; // each n² times its figure
    const long long varianceX = n * sxx - sx * sx;
    const long long varianceY = n * syy - sy * sy;
    if (varianceX <= 0 || varianceY <= 0)
        return std::nullopt;
    return static_cast<double>(covariance)
           / std::sqrt(static_cast<double>(varianceX) * static_cast<double>(varianceY));
}

// The question's number as the details screen says it, «Двенадцатый
// вопрос», without its colon: a page's own heading is the student's screen's
// text, which is not always the number's ordinal.
std::string_view questionCaption(const TestDefinition &test, int k)
{
    std::string_view caption = test.detailsCaption(k);
    if (caption.ends_with(':'))
        caption.remove_suffix(1);
    return caption;
}

// The top (or bottom) group of `size` runs, taken from the ranking of
// totals: the runs past the total at its edge are all in it, and the runs
// tied at that total share what is left of it, so that no order of files
// changes a figure.
struct Group
{
    bool top = true;
    int edge = 0;           // the right count at the group's edge
    std::int64_t share = 0; // of the group's places, left to the runs at the edge
    std::int64_t tied = 1;  // the runs at the edge, each in the group by share / tied

    bool holdsAll(int total) const { return top ? total > edge : total < edge; }
};

Group groupOf(const decltype(VariantCounts::runsWith) &runsWith, int questions, std::int64_t size, bool top)
{
    Group group{top};
    std::int64_t beyond = 0; // runs past the edge
    for (int i = 0; i <= questions; ++i) {
        group.edge = top ? questions - i : i;
        if (beyond + runsWith[static_cast<std::size_t>(group.edge)] >= size)
            break;
        beyond += runsWith[static_cast<std::size_t>(group.edge)];
    }
    group.share = size - beyond;
    group.tied = std::max<std::int64_t>(1, runsWith[static_cast<std::size_t>(group.edge)]);
    return group;
}

// The rights at question k (from 0) in the group, times its `tied`: a whole number.
std::int64_t rightsInGroup(const Group &group, const VariantCounts &counts, int questions, int k)
{
    std::int64_t rights = 0;
    for (int total = 0; total <= questions; ++total)
        if (group.holdsAll(total))
            rights += counts.rightWith[static_cast<std::size_t>(total)][static_cast<std::size_t>(k)];
    return rights * group.tied
           + counts.rightWith[static_cast<std::size_t>(group.edge)][static_cast<std::size_t>(k)] * group.share;
}

// The share right in the top group minus that in the bottom one, exact until
// the last division while its products keep within a long double's digits
// (a few million runs).
double upperLowerIndex(const Group &top, const Group &bottom, const VariantCounts &counts, int questions, int k,
                       std::int64_t size)
{
    using Exact = long double;
    const Exact upper = static_cast<Exact>(rightsInGroup(top, counts, questions, k));
    const Exact lower = static_cast<Exact>(rightsInGroup(bottom, counts, questions, k));
    const Exact topTied = static_cast<Exact>(top.tied), bottomTied = static_cast<Exact>(bottom.tied);
    return static_cast<double>((upper * bottomTied - lower * topTied) / (topTied * bottomTied * static_cast<Exact>(size)));
}

VariantAnalysis figuresOf(const BuiltInTest &builtIn, int variant, const VariantCounts &counts)
{
    const TestDefinition &test = *builtIn.definition;
    const int n = test.questionCount();
    // Sums over the runs, in integers: of the right counts and their
    // squares, and per question of its rights and of those runs' counts.
    long long records = 0, sum = 0, sumOfSquares = 0;
    std::array<long long, MaxQuestionCount> right{}, totalsWhenRight{};
    for (int total = 0; total <= n; ++total) {
        const long long runs = counts.runsWith[static_cast<std::size_t>(total)];
        records += runs;
        sum += runs * total;
        sumOfSquares += runs * total * total;
        for (int k = 0; k < n; ++k) {
            const long long rights = counts.rightWith[static_cast<std::size_t>(total)][static_cast<std::size_t>(k)];
            right[k] += rights;
            totalsWhenRight[k] += rights * total;
        }
    }
    VariantAnalysis a{&test, std::string(builtIn.name), variant, static_cast<int>(records), 0, {}, {}, {}, {}, {}};
    for (std::size_t g = 0; g < a.grades.size(); ++g)
        a.grades[g] = static_cast<int>(counts.grades[g]);
    a.runsByRightCount.assign(counts.runsWith.begin(), counts.runsWith.begin() + n + 1);
    const double count = static_cast<double>(records);
    a.mean = static_cast<double>(sum) / count;
    const double squares = static_cast<double>(records * sumOfSquares - sum * sum) / count; // about the mean
    if (records > 1)
        a.sd = std::sqrt(squares / (count - 1));

    // The top and bottom 27 % by right count, the runs tied at an edge sharing its place.
    const auto groupSize = std::max<std::int64_t>(1, std::llround(UpperLowerShare * count));
    const Group top = groupOf(counts.runsWith, n, groupSize, true), bottom = groupOf(counts.runsWith, n, groupSize, false);

    double itemVariances = 0;
    for (int k = 1; k <= n; ++k) {
        const long long r = right[k - 1];
        QuestionFigures q{k, questionCaption(test, k), static_cast<int>(r), 0, {}, {}, {}};
        q.facility = static_cast<double>(r) / count;
        itemVariances += q.facility * (1 - q.facility);
        if (a.enoughRecords()) {
            // The question's 0/1 against the right count over the other questions.
            const long long restSum = sum - r;
            const long long restSquares = sumOfSquares - 2 * totalsWhenRight[k - 1] + r;
            q.discrimination = correlation(records, r, restSum, r, restSquares, totalsWhenRight[k - 1] - r);
            q.upperLower = upperLowerIndex(top, bottom, counts, n, k - 1, groupSize);
        }
        q.remarks = remarksFor(q, a.records);
        for (RemarkKind r : q.remarks)
            q.severity = std::max(q.severity, severityOf(r));
        a.questions.push_back(std::move(q));
    }
    const double totalVariance = squares / count; // taken as the item variances are
    if (a.enoughRecords() && totalVariance > 0) {
        a.kr20 = n / (n - 1.0) * (1 - itemVariances / totalVariance);
        a.sem = *a.sd * std::sqrt(std::max(0.0, 1 - *a.kr20));
    }
    return a;
}

} // namespace

RemarkSeverity severityOf(RemarkKind kind)
{
    switch (kind) {
    case RemarkKind::BelowChance: return RemarkSeverity::Doubtful;
    case RemarkKind::KeyToCheck: return RemarkSeverity::KeyToCheck;
    case RemarkKind::TooEasy:
    case RemarkKind::WeakDiscrimination: return RemarkSeverity::Mild;
    }
    return RemarkSeverity::None;
}

std::vector<RemarkKind> remarksFor(const QuestionFigures &q, int records)
{
    std::vector<RemarkKind> remarks;
    if (q.facility < ChanceLevel)
        remarks.push_back(RemarkKind::BelowChance);
    if (q.facility > TooEasy)
        remarks.push_back(RemarkKind::TooEasy);
    if (q.discrimination && *q.discrimination < 0 && records - q.right >= KeyCheckWrongAnswers)
        remarks.push_back(RemarkKind::KeyToCheck);
    else if (q.discrimination && *q.discrimination < WeakDiscrimination)
        remarks.push_back(RemarkKind::WeakDiscrimination);
    return remarks;
}

VariantCounts &VariantCounts::operator+=(const VariantCounts &other)
{
    for (std::size_t total = 0; total < runsWith.size(); ++total) {
        runsWith[total] += other.runsWith[total];
        for (std::size_t k = 0; k < rightWith[total].size(); ++k)
            rightWith[total][k] += other.rightWith[total][k];
    }
    for (std::size_t g = 0; g < grades.size(); ++g)
        grades[g] += other.grades[g];
    return *this;
}

void ItemCounts::add(const StudentRecord &record)
{
    if (!record.test() || !record.test()->builtIn() || !record.variant() || !record.faults().empty())
        return;
    VariantCounts &counts =
        m_variants[static_cast<std::size_t>(record.test()->order)][static_cast<std::size_t>(record.variant() - 1)];
    const std::uint32_t bits = record.marks().bits();
    const auto total = static_cast<std::size_t>(std::popcount(bits));
    ++counts.runsWith[total];
    std::array<std::int64_t, MaxQuestionCount> &rights = counts.rightWith[total];
    for (int k = 0; k < record.marks().questionCount(); ++k) // no branch: whether a question is right cannot be foreseen
        rights[static_cast<std::size_t>(k)] += (bits >> k) & 1U;
    const auto grade = std::find(GradeMarks.begin(), GradeMarks.end(), record.grade());
    if (grade != GradeMarks.end())
        ++counts.grades[static_cast<std::size_t>(grade - GradeMarks.begin())];
}

ItemCounts &ItemCounts::operator+=(const ItemCounts &other)
{
    for (std::size_t t = 0; t < m_variants.size(); ++t)
        for (std::size_t v = 0; v < m_variants[t].size(); ++v)
            m_variants[t][v] += other.m_variants[t][v];
    return *this;
}

std::vector<VariantAnalysis> ItemCounts::analyses(const std::string &className) const
{
    std::vector<VariantAnalysis> analyses;
    for (std::size_t t = 0; t < BuiltInTests.size(); ++t)
        for (int variant = 1; variant <= VariantCount; ++variant) {
            const VariantCounts &counts = m_variants[t][static_cast<std::size_t>(variant - 1)];
            if (std::all_of(counts.runsWith.begin(), counts.runsWith.end(), [](std::int64_t runs) { return runs == 0; }))
                continue;
            analyses.push_back(figuresOf(BuiltInTests[t], variant, counts));
            analyses.back().className = className;
        }
    return analyses;
}

std::vector<QuestionFigures> hardestFirst(const VariantAnalysis &analysis)
{
    std::vector<QuestionFigures> sorted = analysis.questions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QuestionFigures &a, const QuestionFigures &b) { return a.right < b.right; });
    return sorted;
}

