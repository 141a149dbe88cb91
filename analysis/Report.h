#pragma once
// Everything the reports show, worked out once: the records read, the
// students with the class list, the gradebook with the class lists held
// against it, who got a «2», and the item analysis of each test and
// variant, for all classes and for each, with the classes side by side.
// The writers only present it.

#include "analysis/ClassComparison.h"
#include "analysis/ClassLists.h"
#include "analysis/FailingGrades.h"
#include "analysis/Gradebook.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/Students.h"
#include "analysis/Summary.h"

#include <string>
#include <vector>

struct ReportOptions
{
    std::vector<ClassList> classLists;
    bool firstAttempts = false; // the figures of each student's first attempt at a test only
};

// A report moves but is never copied: its gradebook points into its students.
struct Report
{
    Report(const Summary &summary, ClassView students) : summary(summary), students(std::move(students)) {}
    Report(Report &&) = default;
    Report(const Report &) = delete;

    const Summary &summary;
    ClassView students;
    std::vector<VariantAnalysis> variants{};
    Gradebook gradebook{};
    std::vector<ClassListCheck> classLists{};
    std::vector<VariantAnalysis> classVariants{}; // per class, where the records come from two or more
    std::vector<FailingList> failing{};           // who got a «2», into the gradebook
    std::vector<TestComparison> comparisons{};    // the classes side by side, where two or more sat a test
    bool firstAttempts = false;
};

// The report points into the summary, which must outlive it.
Report makeReport(const Summary &summary, const ReportOptions &options = {});
Report makeReport(const Summary &&, const ReportOptions & = {}) = delete;
