#include "analysis/ItemAnalysis.h"


#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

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

Group groupOf(const VariantCounts &counts, std::int64_t size, bool top)
{
    const int questions = counts.questions();
    Group group{top};
    std::int64_t beyond = 0; // runs past the edge
    for (int i = 0; i <= questions; ++i) {
        group.edge = top ? questions - i : i;
        if (beyond + counts.runsWith(group.edge) >= size)
            break;
        beyond += counts.runsWith(group.edge);
    }
    group.share = size - beyond;
    group.tied = std::max<std::int64_t>(1, counts.runsWith(group.edge));
    return group;
}

// The rights at question k (from 0) in the group, times its `tied`: a whole number.
std::int64_t rightsInGroup(const Group &group, const VariantCounts &counts, int k)
{
    std::int64_t rights = 0;
    for (int total = 0; total <= counts.questions(); ++total)
        if (group.holdsAll(total))
            rights += counts.rightWith(total, k);
    return rights * group.tied + counts.rightWith(group.edge, k) * group.share;
}

// The share right in the top group minus that in the bottom one, exact until
// the last division while its products keep within a long double's digits
// (a few million runs).
double upperLowerIndex(const Group &top, const Group &bottom, const VariantCounts &counts, int k, std::int64_t size)
{
    using Exact = long double;
    const Exact upper = static_cast<Exact>(rightsInGroup(top, counts, k));
    const Exact lower = static_cast<Exact>(rightsInGroup(bottom, counts, k));
    const Exact topTied = static_cast<Exact>(top.tied), bottomTied = static_cast<Exact>(bottom.tied);
    return static_cast<double>((upper * bottomTied - lower * topTied) / (topTied * bottomTied * static_cast<Exact>(size)));
}

VariantAnalysis figuresOf(const RecordedTest &test, int variant, std::string_view variantName,
                          const VariantCounts &counts)
{
    const int n = counts.questions();
    // Sums over the runs, in integers: of the right counts and their
    // squares, and per question of its rights and of those runs' counts.
    long long records = 0, sum = 0, sumOfSquares = 0;
    std::vector<long long> right(static_cast<std::size_t>(n)), totalsWhenRight(static_cast<std::size_t>(n));
    for (int total = 0; total <= n; ++total) {
        const long long runs = counts.runsWith(total);
        if (runs == 0)
            continue;
        records += runs;
        sum += runs * total;
        sumOfSquares += runs * total * total;
        for (int k = 0; k < n; ++k) {
            const long long rights = counts.rightWith(total, k);
            right[std::size_t(k)] += rights;
            totalsWhenRight[std::size_t(k)] += rights * total;
        }
    }
    VariantAnalysis a{&test, test.name, variant, std::string(variantName), static_cast<int>(records), 0, {}, {}, {}, {}, {}};
    a.grades = spreadOf(test, counts.grades());
    a.runsByRightCount.assign(counts.allRunsWith().begin(), counts.allRunsWith().end());
    const double count = static_cast<double>(records);
    a.mean = static_cast<double>(sum) / count;
    const double squares = static_cast<double>(records * sumOfSquares - sum * sum) / count; // about the mean
    if (records > 1)
        a.sd = std::sqrt(squares / (count - 1));

    // The top and bottom 27 % by right count, the runs tied at an edge sharing its place.
    const auto groupSize = std::max<std::int64_t>(1, std::llround(UpperLowerShare * count));
    const Group top = groupOf(counts, groupSize, true), bottom = groupOf(counts, groupSize, false);

    double itemVariances = 0;
    for (int k = 1; k <= n; ++k) {
        const long long r = right[std::size_t(k - 1)];
        QuestionFigures q{k, test.questionHeading(variant, k), static_cast<int>(r), 0, {}, {}, {}};
        q.facility = static_cast<double>(r) / count;
        q.options = test.optionCount(variant, k);
        itemVariances += q.facility * (1 - q.facility);
        if (a.enoughRecords()) {
            // The question's 0/1 against the right count over the other questions.
            const long long restSum = sum - r;
            const long long whenRight = totalsWhenRight[std::size_t(k - 1)];
            const long long restSquares = sumOfSquares - 2 * whenRight + r;
            q.discrimination = correlation(records, r, restSum, r, restSquares, whenRight - r);
            q.upperLower = upperLowerIndex(top, bottom, counts, k - 1, groupSize);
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
    if (q.options > 0 && q.facility < 1.0 / q.options) // below one of the options picked at random
        remarks.push_back(RemarkKind::BelowChance);
    if (q.facility > TooEasy)
        remarks.push_back(RemarkKind::TooEasy);
    if (q.discrimination && *q.discrimination < 0 && records - q.right >= KeyCheckWrongAnswers)
        remarks.push_back(RemarkKind::KeyToCheck);
    else if (q.discrimination && *q.discrimination < WeakDiscrimination)
        remarks.push_back(RemarkKind::WeakDiscrimination);
    return remarks;
}

void VariantCounts::add(const StudentRecord &record)
{
    const Marks &marks = record.marks();
    const int total = marks.rightCount();
    ++m_runsWith[std::size_t(total)];
    std::vector<std::int64_t> &rights = m_rightWith[std::size_t(total)];
    if (rights.empty())
        rights.resize(std::size_t(m_questions));
    if (m_questions <= std::numeric_limits<std::uint32_t>::digits) { // all in Marks::bits()
        const std::uint32_t bits = marks.bits();
        for (int k = 0; k < m_questions; ++k) // no branch: whether a question is right cannot be foreseen
            rights[static_cast<std::size_t>(k)] += (bits >> k) & 1U;
    } else {
        for (int k = 0; k < m_questions; ++k)
            rights[static_cast<std::size_t>(k)] += marks.right(k + 1) ? 1 : 0;
    }
    addMark(m_grades, record.grade());
}

VariantCounts &VariantCounts::operator+=(const VariantCounts &other)
{
    for (std::size_t total = 0; total < m_runsWith.size(); ++total) {
        m_runsWith[total] += other.m_runsWith[total];
        const std::vector<std::int64_t> &theirs = other.m_rightWith[total];
        if (theirs.empty())
            continue;
        std::vector<std::int64_t> &rights = m_rightWith[total];
        if (rights.empty())
            rights.resize(theirs.size());
        for (std::size_t k = 0; k < theirs.size(); ++k)
            rights[k] += theirs[k];
    }
    for (const MarkCount &m : other.m_grades)
        addMark(m_grades, m.mark, m.count);
    return *this;
}

ItemCounts::Variant &ItemCounts::variantOf(const RecordedTest &test, int variant, std::string_view name)
{
    for (Variant &v : m_variants)
        if (v.test == &test && v.variant == variant && (variant != 0 || v.name == name))
            return v;
    return m_variants.emplace_back(Variant{&test, variant, variant != 0 ? std::string() : std::string(name),
                                           VariantCounts(test.questionCount)});
}

void ItemCounts::add(const StudentRecord &record)
{
    if (!record.test() || !record.faults().empty())
        return;
    const RecordedTest &test = *record.test();
    if (record.variant() == 0 && (test.builtIn() || test.fileGiven))
        return;
    variantOf(test, record.variant(), record.variantName()).counts.add(record);
}

ItemCounts &ItemCounts::operator+=(const ItemCounts &other)
{
    for (const Variant &v : other.m_variants)
        variantOf(*v.test, v.variant, v.name).counts += v.counts;
    return *this;
}

std::vector<VariantAnalysis> ItemCounts::analyses(const std::string &className) const
{
    std::vector<const Variant *> sorted;
    for (const Variant &v : m_variants)
        sorted.push_back(&v);
    std::sort(sorted.begin(), sorted.end(), [](const Variant *a, const Variant *b) {
        return std::tie(a->test->order, a->variant, a->name) < std::tie(b->test->order, b->variant, b->name);
    });
    std::vector<VariantAnalysis> analyses;
    for (const Variant *v : sorted) {
        analyses.push_back(figuresOf(*v->test, v->variant, v->variant ? v->test->variantName(v->variant) : v->name,
                                     v->counts));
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

