#pragma once
// Everything the reports show, worked out once: the records read, the
// students with the class list, and the item analysis of each test and
// variant. The writers only present it.

#include "analysis/ItemAnalysis.h"
#include "analysis/Students.h"
#include "analysis/Summary.h"

#include <string>
#include <vector>

struct Report
{
    const Summary &summary;
    ClassView students;
    std::vector<VariantAnalysis> variants;
};

// The report points into the summary, which must outlive it.
Report makeReport(const Summary &summary, const std::vector<std::string> &roster);
Report makeReport(const Summary &&, const std::vector<std::string> &) = delete;
