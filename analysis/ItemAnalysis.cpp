#include "analysis/ItemAnalysis.h"

#include "content/BuiltInTests.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

constexpr double ChanceLevel = 1.0 / OptionCount; // one of the options picked at random
constexpr double TooEasy = 0.90;
constexpr double WeakDiscrimination = 0.20;
constexpr int KeyCheckWrongAnswers = 5; // fewer make a negative correlation chance
constexpr double LowReliability = 0.5;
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

std::string remarkFor(const QuestionFigures &q, int records)
{
    std::string remark;
    const auto add = [&](const char *text) { remark += (remark.empty() ? "" : "; ") + std::string(text); };
    if (q.facility < ChanceLevel)
        add("ниже угадывания");
    if (q.facility > TooEasy)
        add("слишком лёгкий");
    if (q.discrimination && *q.discrimination < 0 && records - q.right >= KeyCheckWrongAnswers)
        add("проверьте ключ");
    else if (q.discrimination && *q.discrimination < WeakDiscrimination)
        add("слабо различает");
    return remark;
}

// The share in the top (or bottom) group of `size` runs of a run with each
// right count, taken from the ranking of totals: the runs tied at the cut
// share what is left of the group, so that no order of files changes a figure.
using ByTotal = std::array<std::size_t, MaxQuestionCount + 1>;

std::array<double, MaxQuestionCount + 1> groupWeights(const ByTotal &runsWith, std::size_t size, bool top)
{
    std::size_t beyond = 0; // runs past the total at the group's edge
    int cut = 0;
    for (int i = 0; i <= MaxQuestionCount; ++i) {
        cut = top ? MaxQuestionCount - i : i;
        if (beyond + runsWith[cut] >= size)
            break;
        beyond += runsWith[cut];
    }
    std::array<double, MaxQuestionCount + 1> weights{};
    for (int t = 0; t <= MaxQuestionCount; ++t)
        weights[t] = t == cut ? static_cast<double>(size - beyond) / static_cast<double>(runsWith[cut])
                              : (top ? t > cut : t < cut) ? 1.0 : 0.0;
    return weights;
}

VariantAnalysis analyseGroup(const BuiltInTest &builtIn, int variant, const std::vector<const StudentRecord *> &runs)
{
    const TestDefinition &test = *builtIn.definition;
    const int n = test.questionCount();
    VariantAnalysis a{&test, std::string(builtIn.name), variant, static_cast<int>(runs.size()), 0, {}, {}, {}, {}, {}};
    // Sums over the runs, in integers: of the right counts and their
    // squares, and per question of its rights and of those runs' counts.
    ByTotal runsWith{};
    long long sum = 0, sumOfSquares = 0;
    std::array<long long, MaxQuestionCount> right{}, totalsWhenRight{};
    // The marks side by side first: a loop that does little with each record
    // waits for many of them from memory at once.
    std::vector<std::uint32_t> marks(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        marks[i] = runs[i]->marks().bits();
        const auto grade = std::find(GradeMarks.begin(), GradeMarks.end(), runs[i]->grade());
        if (grade != GradeMarks.end())
            ++a.grades[static_cast<std::size_t>(grade - GradeMarks.begin())];
    }
    for (const std::uint32_t bits : marks) {
        const int total = std::popcount(bits);
        ++runsWith[static_cast<std::size_t>(total)];
        sum += total;
        sumOfSquares += total * total;
        for (int k = 0; k < n; ++k) { // no branch: whether a question is right cannot be foreseen
            const long long bit = (bits >> k) & 1U;
            right[k] += bit;
            totalsWhenRight[k] += bit * total;
        }
    }
    a.runsByRightCount.assign(runsWith.begin(), runsWith.begin() + n + 1);
    const long long records = a.records;
    const double count = static_cast<double>(records);
    a.mean = static_cast<double>(sum) / count;
    const double squares = static_cast<double>(records * sumOfSquares - sum * sum) / count; // about the mean
    if (records > 1)
        a.sd = std::sqrt(squares / (count - 1));

    // The top and bottom 27 % by right count, the runs tied at a cut sharing its place.
    const auto groupSize = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(UpperLowerShare * count)));
    std::array<double, MaxQuestionCount> upper{}, lower{};
    if (a.enoughRecords()) {
        const auto top = groupWeights(runsWith, groupSize, true);
        const auto bottom = groupWeights(runsWith, groupSize, false);
        for (const std::uint32_t bits : marks) { // in record order, so that the sums are the same to the last bit
            const double inTop = top[static_cast<std::size_t>(std::popcount(bits))];
            const double inBottom = bottom[static_cast<std::size_t>(std::popcount(bits))];
            for (int k = 0; k < n; ++k) {
                const double bit = (bits >> k) & 1U;
                upper[k] += inTop * bit;
                lower[k] += inBottom * bit;
            }
        }
    }

    double itemVariances = 0;
    for (int k = 1; k <= n; ++k) {
        const long long r = right[k - 1];
        QuestionFigures q{k, test.variant(variant).question(k).heading, static_cast<int>(r), 0, {}, {}, {}};
        q.facility = static_cast<double>(r) / count;
        itemVariances += q.facility * (1 - q.facility);
        if (a.enoughRecords()) {
            // The question's 0/1 against the right count over the other questions.
            const long long restSum = sum - r;
            const long long restSquares = sumOfSquares - 2 * totalsWhenRight[k - 1] + r;
            q.discrimination = correlation(records, r, restSum, r, restSquares, totalsWhenRight[k - 1] - r);
            q.upperLower = (upper[k - 1] - lower[k - 1]) / static_cast<double>(groupSize);
        }
        q.remark = remarkFor(q, a.records);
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

std::vector<VariantAnalysis> analyse(const Summary &summary)
{
    std::vector<const StudentRecord *> records;
    for (const StudentRecord &r : summary.records)
        records.push_back(&r);
    return analyse(records);
}

std::vector<VariantAnalysis> analyse(const std::vector<const StudentRecord *> &records, const std::string &className)
{
    // The sound records of each test and variant, in record order.
    std::array<std::array<std::vector<const StudentRecord *>, VariantCount>, BuiltInTests.size()> runs;
    for (const StudentRecord *r : records)
        if (r->test() && r->variant() && r->faults().empty())
            runs[static_cast<std::size_t>(r->test() - BuiltInTests.data())][r->variant() - 1].push_back(r);
    std::vector<VariantAnalysis> analyses;
    for (std::size_t t = 0; t < BuiltInTests.size(); ++t)
        for (int variant = 1; variant <= VariantCount; ++variant)
            if (!runs[t][variant - 1].empty()) {
                analyses.push_back(analyseGroup(BuiltInTests[t], variant, runs[t][variant - 1]));
                analyses.back().className = className;
            }
    return analyses;
}

std::string reliabilityNote(const VariantAnalysis &a)
{
    if (!a.kr20 || *a.kr20 >= LowReliability || !a.sem)
        return {};
    char sem[16];
    std::snprintf(sem, sizeof sem, "%.1f", *a.sem);
    return "Надёжность низкая (KR-20 " + figure(a.kr20) + " ниже " + figure(LowReliability)
           + "): балл ученика точен лишь до ±" + sem + " верных ответов (SEM), так что разница в "
           + "столько верных между учениками может быть случайной.";
}

std::vector<QuestionFigures> hardestFirst(const VariantAnalysis &analysis)
{
    std::vector<QuestionFigures> sorted = analysis.questions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QuestionFigures &a, const QuestionFigures &b) { return a.right < b.right; });
    return sorted;
}

std::string figuresLine(const VariantAnalysis &a)
{
    std::string line = "средний балл " + figure(a.mean) + " из " + std::to_string(a.test->questionCount()) + ", SD "
                       + figure(a.sd) + "; оценки";
    for (std::size_t g = 0; g < GradeMarks.size(); ++g)
        line += (g ? ", «" : " «") + std::string(GradeMarks[g]) + "» " + std::to_string(a.grades[g]);
    if (a.enoughRecords())
        line += "; KR-20 " + figure(a.kr20) + ", SEM " + figure(a.sem);
    return line;
}

std::string figuresHeadline(const VariantAnalysis &a)
{
    return (a.className.empty() ? "" : "Класс " + a.className + ": ") + a.testName + ", "
           + std::string(a.test->variant(a.variant).name) + " — записей: " + std::to_string(a.records) + ", "
           + figuresLine(a);
}

std::string minimumSampleNote()
{
    return "Надёжность, дискриминация и индекс 27% — от " + std::to_string(MinimumRecordsForAnalysis)
           + " записей; пока только доли верных.";
}

std::string figure(const std::optional<double> &value)
{
    if (!value)
        return "—";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value + 0.0); // + 0.0: no "-0.00"
    return std::string(text) == "-0.00" ? "0.00" : text;
}
