#pragma once
// The figures of the class the teacher chose, as the report has them per
// class; of every class when none is chosen or the folder holds records of
// one class only.

#include "analysis/Report.h"

#include <string>
#include <vector>

std::vector<const VariantAnalysis *> classFigures(const Report &report, const std::string &className);
