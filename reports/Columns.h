#pragma once
// The columns of the records table, of the questions table and of the
// gradebook, one list each for every output: the terminal, the CSV files,
// the HTML page, the workbook and the window each show the columns meant for
// them, in this order, with these headers and values.

#include "analysis/Gradebook.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/Summary.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class Align { Left, Right };

namespace Output {
// Text is the terminal's table that fits 80 columns, Wide the one of `--wide`,
// Window the teacher's window's.
inline constexpr unsigned Text = 1, Csv = 2, Html = 4, Xlsx = 8, Wide = 16, Window = 32,
                          All = Text | Csv | Html | Xlsx | Wide | Window;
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

// A student's name up to this many characters, a usual one such as
// «Константинопольский Александр» (29), stays on one line of the page,
// printed too; a longer one wraps, so that the table fits the paper.
inline constexpr std::size_t LongestWholeName = 32;

// With `withClass`, the class comes first: it is shown where any file is in
// a class folder.
std::span<const Column> recordColumns(bool withClass = false);

// How many 1/0 question columns follow the records' own: as many as the
// most questions of any record, so that every mark is there. The built-in
// tests share one layout of MaxQuestionCount columns, which a report with
// any of their records (or none) keeps.
int questionColumnCount(const Summary &summary);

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
    unsigned ownTestOutputs = 0; // where it is shown too, once the figures are of a teacher's own test
};

std::span<const ItemColumn> itemColumns();
// Those shown in `output`, with those shown there for an own test where `ownTest`.
std::vector<const ItemColumn *> itemColumnsIn(unsigned output, bool ownTest);

// A number cell as text: a count, or a figure (see `figure`) with the decimal
// comma or the `decimalMark` given.
std::string numberText(const ItemColumn &column, const std::optional<double> &value, char decimalMark = ',');

// What a gradebook cell shows of one student's attempts at one test.
enum class GradebookCell { Class, Name, Test, Attempts, Grade, RightCount, Places, NotCounted };

// A column of the gradebook. The grade and the right count of an attempt
// are two columns; the terminal shows them in one cell, and it and the page
// head the pair by its attempt ("Первая"), the page each by its part below.
struct GradebookColumn
{
    std::string_view header;
    GradebookCell cell = GradebookCell::Class;
    const StudentRecord *TestAttempts::*attempt = nullptr; // whose grade or right count
    unsigned outputs = Output::All;

    std::string_view attemptHeader() const { return header.substr(0, header.find(':')); } // "Первая"
    std::string_view attemptPart() const { return header.substr(header.find(": ") + 2); }    // "оценка"
};

// The columns shown in `output`, in their order.
std::vector<const GradebookColumn *> gradebookColumns(unsigned output);

// Where each chosen attempt is, for a student whose records come from
// several files: "первая — Иванов.txt, запись 1; последняя — …".
std::string attemptPlaces(const TestAttempts &attempts);
// Where each attempt left out is: "Иванов.txt, запись 2; Иванов.txt, запись 5",
// and the row's attempt that could not be read, if any (`damageNote`).
std::string notCountedPlaces(const GradebookRow &row, const TestAttempts &attempts);
