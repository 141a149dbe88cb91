#pragma once
// A CSV file as a spreadsheet with a given list separator and decimal point
// reads it, through Python's csv module: each row's cells, "n:0.5" for a
// cell taken as a number, "t:…" for a text.

#include "reports/CsvFormat.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using SpreadsheetRow = std::vector<std::string>;

// Each CSV format with the spreadsheet it is for.
struct SpreadsheetSetting
{
    CsvFormat format;
    char separator, decimalPoint;
};
inline constexpr SpreadsheetSetting SpreadsheetSettings[] = {{CsvFormat::Russian, ';', ','},
                                                             {CsvFormat::International, ',', '.'}};

inline std::vector<SpreadsheetRow> spreadsheetRows(const std::string &path, char separator, char decimalPoint)
{
    const std::string command = "python3 '" SPREADSHEET_CELLS_SCRIPT "' '" + path + "' '" + separator + "' '"
                                + decimalPoint + "'";
    std::string out;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        if (::pclose(pipe) != 0)
            return {};
    }
    std::vector<SpreadsheetRow> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        SpreadsheetRow &row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\x1f');)
            row.push_back(cell);
    }
    return rows;
}
