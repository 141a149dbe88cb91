#include "analysis/ClassComparison.h"

namespace {

constexpr std::array<int, GradeMarks.size()> GradeValues = {5, 4, 3, 2};

void add(ClassResults &results, const VariantAnalysis &a)
{
    results.records += a.records;
    for (std::size_t right = 0; right < a.runsByRightCount.size(); ++right)
        results.rightAnswers += static_cast<std::int64_t>(right) * a.runsByRightCount[right];
    for (std::size_t g = 0; g < GradeMarks.size(); ++g)
        results.grades[g] += a.grades[g];
}

} // namespace

double ClassResults::meanRight() const
{
    return static_cast<double>(rightAnswers) / static_cast<double>(records);
}

double ClassResults::gradeShare(std::size_t grade) const
{
    return static_cast<double>(grades[grade]) / static_cast<double>(records);
}

double ClassResults::meanGrade() const
{
    std::int64_t sum = 0;
    for (std::size_t g = 0; g < GradeMarks.size(); ++g)
        sum += GradeValues[g] * grades[g];
    return static_cast<double>(sum) / static_cast<double>(records);
}

std::vector<const ClassResults *> TestComparison::rows() const
{
    std::vector<const ClassResults *> all;
    for (const ClassResults &r : classes)
        all.push_back(&r);
    all.push_back(&school);
    return all;
}

std::vector<TestComparison> compareClasses(const std::vector<VariantAnalysis> &classVariants,
                                           const std::vector<VariantAnalysis> &schoolVariants)
{
    std::vector<TestComparison> comparisons;
    for (const VariantAnalysis &school : schoolVariants) {
        if (comparisons.empty() || comparisons.back().test != school.test)
            comparisons.push_back({school.test, school.testName, {}, {{}, true}});
        add(comparisons.back().school, school);
    }
    for (TestComparison &comparison : comparisons)
        for (const VariantAnalysis &a : classVariants) { // class by class, each by test and variant
            if (a.test != comparison.test)
                continue;
            if (comparison.classes.empty() || comparison.classes.back().className != a.className)
                comparison.classes.push_back({a.className});
            add(comparison.classes.back(), a);
        }
    std::erase_if(comparisons, [](const TestComparison &c) { return c.classes.size() < 2; });
    return comparisons;
}
