#pragma once
// The columns of the records table and of the questions table, one list
// each for every output: the terminal, the CSV files, the HTML page and the
// workbook each show the columns meant for them, in this order, with these
// headers and values.

#include "analysis/ItemAnalysis.h"
#include "analysis/Summary.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Align { Left, Right };

namespace Output {
// Text is the terminal's table that fits 80 columns, Wide the one of `--wide`.
inline constexpr unsigned Text = 1, Csv = 2, Html = 4, Xlsx = 8, Wide = 16, All = Text | Csv | Html | Xlsx | Wide;
}

struct Column
{
    std::string_view header;
    Align align = Align::Left;
    void (*append)(std::string &out, const StudentRecord &) = nullptr; // adds the cell's text
    unsigned outputs = Output::All;
    bool monospace = false; // marks line up in a fixed-width font
    std::size_t narrowWidth = 0; // the most characters in the 80-column table; 0: no cut of its own
    bool fillsLine = false;      // takes what the 80 columns leave, cut to it
    bool numeric = false;   // a number where its text is one, such as a grade
    bool sameInFile = false; // the same for every record of a file: it comes from the file
};

// With `withClass`, the class comes first: it is shown where any file is in
// a class folder.
std::span<const Column> recordColumns(bool withClass = false);

// The cell's text alone.
std::string cellText(const Column &column, const StudentRecord &record);

// Whether a column is shown in `output`.
template <class AnyColumn>
bool shownIn(const AnyColumn &column, unsigned output)
{
    return (column.outputs & output) != 0;
}

// A column of the questions table: a text, or a number (none for an empty
// cell), of one question of one test and variant.
struct ItemColumn
{
    std::string_view header;
    unsigned outputs = Output::All;
    std::string (*text)(const VariantAnalysis &, const QuestionFigures &) = nullptr;
    std::optional<double> (*number)(const VariantAnalysis &, const QuestionFigures &) = nullptr;
    bool decimals = false;   // a figure with two decimals, not a count
    bool flagged = false;    // marked where the question has a remark
};

std::span<const ItemColumn> itemColumns();

// A number cell as text: a count, or a figure (see `figure`) with the decimal
// comma or the `decimalMark` given.
std::string numberText(const ItemColumn &column, const std::optional<double> &value, char decimalMark = ',');
