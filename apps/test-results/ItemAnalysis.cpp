/*
 * Works out test statistics for each variant of each built-in test that has records. analyse()
 * collects the records without faults and hands each group to analyseGroup(), which first totals
 * every run and then goes over the questions, comparing each with those totals. Figures that need
 * more records, or that cannot be worked out, stay empty, and figure() shows them as a dash.
 */
#include "ItemAnalysis.h"

#include "BuiltInTests.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

constexpr double ChanceLevel = 0.20; // one of five options picked at random
constexpr double TooEasy = 0.90;
constexpr double UpperLowerShare = 0.27;

// Pearson's correlation; none when either side does not vary.
std::optional<double> correlation(const std::vector<double> &x, const std::vector<double> &y)
{
    const double n = static_cast<double>(x.size());
    const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
    const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // A question that everyone answered right does not vary, and the division below would be 0 /
    // 0.
    if (sxx <= 0 || syy <= 0)
        return std::nullopt;
    // For marks 1, 1, 0 against 2, 1, 0 this is 1 / sqrt(0.667 * 2), about 0.87.
    return sxy / std::sqrt(sxx * syy);
}

std::string remarkFor(const QuestionFigures &q)
{
    std::string remark;
    const auto add = [&](const char *text) { remark += (remark.empty() ? "" : "; ") + std::string(text); };
    // Both bounds are strict: a share of exactly 0.20 or 0.90 gets no remark.
    if (q.facility < ChanceLevel)
        add("верных меньше, чем при угадывании");
    if (q.facility > TooEasy)
        add("слишком лёгкий");
    if (q.discrimination && *q.discrimination < 0)
        add("сильные ошибаются чаще слабых: проверьте ключ и формулировку");
    return remark;
}

// `runs` must not be empty, as the mean and the shares divide by its size; analyse() sees to that.
VariantAnalysis analyseGroup(const BuiltInTest &builtIn, int variant, const std::vector<const ResultRecord *> &runs)
{
    const TestDefinition &test = *builtIn.definition;
    const int n = test.questionCount();
    VariantAnalysis a{&test, std::string(builtIn.name), variant, static_cast<int>(runs.size()), 0, {}, {}, {}, {}, {}};
    std::vector<double> totals;
    for (const ResultRecord *run : runs) {
        // Counted from the marks themselves, so that taking one mark off the total below leaves
        // exactly the other questions.
        totals.push_back(static_cast<double>(std::count(run->marks.begin(), run->marks.end(), true)));
        const auto grade = std::find(GradeMarks.begin(), GradeMarks.end(), run->grade);
        // A grade outside GradeMarks is not counted, so the counts may add up to less than the
        // runs.
        if (grade != GradeMarks.end())
            ++a.grades[static_cast<std::size_t>(grade - GradeMarks.begin())];
    }
    const double count = static_cast<double>(runs.size());
    a.mean = std::accumulate(totals.begin(), totals.end(), 0.0) / count;
    double squares = 0;
    for (double t : totals)
        squares += (t - a.mean) * (t - a.mean);
    // The sample deviation, over n - 1; a single run has none.
    if (runs.size() > 1)
        a.sd = std::sqrt(squares / (count - 1));

    // The top and bottom 27 % by right count, ties kept in record order.
    std::vector<std::size_t> order(runs.size());
    std::iota(order.begin(), order.end(), 0);
    // Strongest first: the upper group is read from the front and the lower from the back.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) { return totals[i] > totals[j]; });
    // Ten runs give 2.7, rounded to 3; a single run would give 0, hence the floor of 1.
    const auto groupSize = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(UpperLowerShare * count)));

    double itemVariances = 0;
    for (int k = 1; k <= n; ++k) {
        QuestionFigures q{k, test.variant(variant).question(k).heading, 0, 0, {}, {}, {}};
        std::vector<double> item, rest;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const double mark = runs[i]->marks[k - 1] ? 1 : 0;
            item.push_back(mark);
            // The total without this question, which would otherwise be correlated partly with
            // itself.
            rest.push_back(totals[i] - mark);
            q.right += static_cast<int>(mark);
        }
        q.facility = q.right / count;
        // The variance of a 0 or 1 mark: a share of 0.75 gives 0.1875.
        itemVariances += q.facility * (1 - q.facility);
        if (a.enoughRecords()) {
            q.discrimination = correlation(item, rest);
            double upper = 0, lower = 0;
            for (std::size_t g = 0; g < groupSize; ++g) {
                upper += item[order[g]];
                lower += item[order[order.size() - 1 - g]];
            }
            // Three of three strong runs right against one of three weak ones gives 0.67.
            q.upperLower = (upper - lower) / static_cast<double>(groupSize);
        }
        q.remark = remarkFor(q);
        a.questions.push_back(std::move(q));
    }
    const double totalVariance = squares / count; // taken as the item variances are
    // Totals that vary need at least two runs, so sd is set wherever it is read here.
    if (a.enoughRecords() && totalVariance > 0) {
        // With 20 questions, item variances adding up to 4 and a total variance of 16, this is 20
        // / 19 * 0.75, about 0.79.
        a.kr20 = n / (n - 1.0) * (1 - itemVariances / totalVariance);
        // The floor of 0 keeps rounding from putting a negative number under the root.
        a.sem = *a.sd * std::sqrt(std::max(0.0, 1 - *a.kr20));
    }
    return a;
}

} // namespace

std::vector<VariantAnalysis> analyse(const Summary &summary)
{
    std::vector<VariantAnalysis> analyses;
    for (const BuiltInTest &builtIn : BuiltInTests)
        for (int variant = 1; variant <= VariantCount; ++variant) {
            // The pointers lead into the summary's records and serve only this one call.
            std::vector<const ResultRecord *> runs;
            for (const StudentRecord &r : summary.records)
                if (r.test == builtIn.definition && r.variant == variant && r.faults.empty())
                    runs.push_back(&r.record);
            if (!runs.empty())
                analyses.push_back(analyseGroup(builtIn, variant, runs));
        }
    return analyses;
}

std::vector<QuestionFigures> hardestFirst(const VariantAnalysis &analysis)
{
    std::vector<QuestionFigures> sorted = analysis.questions;
    // Every question has the same number of runs, so right counts compare as shares would; ties
    // keep question order.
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
    // A small negative such as -0.001 still rounds to "-0.00", which adding zero does not prevent.
    return std::string(text) == "-0.00" ? "0.00" : text;
}
