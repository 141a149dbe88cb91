#pragma once
// A report never takes the place of what it was made from.

#include "analysis/Summary.h"

#include <string>

// Why `path` may not take a report: it is one of the files read, or holds
// results records of its own. Empty when it may.
std::string whyNotAnOutput(const std::string &path, const Summary &summary);
