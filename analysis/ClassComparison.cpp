/*
 * Adds up figures given per variant into one total per test, for each class and for the school,
 * and keeps the tests that at least two classes took. compareClasses fills the school's totals
 * first, because each class's row is started from their marks. In the school's figures a test's
 * variants must follow one another, and so must a class's within a test, since only the last entry
 * made is looked at.
 */
#include "analysis/ClassComparison.h"

namespace {

void add(ClassResults &results, const VariantAnalysis &a)
{
    results.records += a.records;
    // The index is the number of right answers: counts {1, 0, 2} add 0 + 0 + 4 = 4.
    for (std::size_t right = 0; right < a.runsByRightCount.size(); ++right)
        results.rightAnswers += static_cast<std::int64_t>(right) * a.runsByRightCount[right];
    for (const MarkCount &m : a.grades)
        addMark(results.grades, m.mark, m.count);
}

// The school's marks, each counted 0: every class's row has the same columns.
MarkCounts noneOf(MarkCounts marks)
{
    for (MarkCount &m : marks)
        m.count = 0;
    return marks;
}

} // namespace

double ClassResults::meanRight() const
{
    // Divided as doubles, so 7 right answers over 2 records give 3.5, not 3.
    return static_cast<double>(rightAnswers) / static_cast<double>(records);
}

double ClassResults::gradeShare(std::size_t grade) const
{
    return static_cast<double>(grades[grade].count) / static_cast<double>(records);
}

std::optional<double> ClassResults::meanGrade() const
{
    return meanMark(grades, records);
}

std::vector<const ClassResults *> TestComparison::rows() const
{
    std::vector<const ClassResults *> all;
    // The pointers hold only while this comparison stays in place and its classes do not change.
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
                comparison.classes.push_back({a.className, false, 0, 0, noneOf(comparison.school.grades)});
            add(comparison.classes.back(), a);
        }
    std::erase_if(comparisons, [](const TestComparison &c) { return c.classes.size() < 2; });
    return comparisons;
}
