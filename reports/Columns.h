#pragma once
// The columns of the records table, one list for every output: the
// terminal, the CSV file and the HTML page each show the columns meant
// for them, in this order, with these headers and values.

#include "analysis/Summary.h"

#include <span>
#include <string>
#include <string_view>

enum class Align { Left, Right };

namespace Output {
inline constexpr unsigned Text = 1, Csv = 2, Html = 4, Xlsx = 8, All = Text | Csv | Html | Xlsx;
}

struct Column
{
    std::string_view header;
    Align align = Align::Left;
    void (*append)(std::string &out, const StudentRecord &) = nullptr; // adds the cell's text
    unsigned outputs = Output::All;
    bool monospace = false; // marks line up in a fixed-width font
};

std::span<const Column> recordColumns();

// The cell's text alone.
std::string cellText(const Column &column, const StudentRecord &record);

// Whether a column is shown in `output`.
inline bool shownIn(const Column &column, unsigned output)
{
    return (column.outputs & output) != 0;
}
