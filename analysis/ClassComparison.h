#pragma once
// Which class did better: for each test, the classes side by side with
// their variants put together, over the records the item analysis counts.

#include "analysis/ItemAnalysis.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct ClassResults
{
    std::string className;    // a class folder's name, empty outside any
    bool wholeSchool = false; // every class together
    std::int64_t records = 0;
    std::int64_t rightAnswers = 0;                   // over all its records
    MarkCounts grades{};      // how many got each of the test's marks, best first

    double meanRight() const; // none is asked for without records
    double gradeShare(std::size_t grade) const; // as grades
    std::optional<double> meanGrade() const;    // none where a mark is not a number
};

struct TestComparison
{
    const RecordedTest *test = nullptr;
    std::string testName;
    std::vector<ClassResults> classes; // in the order of the class figures
    ClassResults school;

    std::vector<const ClassResults *> rows() const; // the classes, then the school
};

// One comparison a test of which two or more classes have records, from
// each class's figures by variant and the school's.
std::vector<TestComparison> compareClasses(const std::vector<VariantAnalysis> &classVariants,
                                           const std::vector<VariantAnalysis> &schoolVariants);
