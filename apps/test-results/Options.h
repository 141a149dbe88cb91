#pragma once
// test-results' command line read into what a run needs. Each option is a
// row of one table (Options.cpp): a new option is a row and a field here.

#include "safewrite/OutputChecks.h"
#include "reports/CsvFormat.h"
#include "analysis/Report.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

struct Options
{
    std::vector<std::filesystem::path> paths; // none: the current folder
    std::vector<NamedOutput> outputs;          // --csv, --html, --items, --xlsx, in this order
    std::vector<std::string> classLists;       // each --roster's "[КЛАСС=]ФАЙЛ"
    std::vector<std::filesystem::path> testFiles; // each --test's: a teacher's own test, GIFT or sealed
    std::string onlyClass;
    ReportOptions report; // its class lists are read with the results
    CsvFormat csvFormat = CsvFormat::Russian;
    bool wide = false;
};

// The options, or the exit status the call ends with at once: 0 after the
// help, 2 after a wrong call, said on the error output.
std::variant<Options, int> readOptions(int argc, char *argv[]);
