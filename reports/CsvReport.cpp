#include "reports/Reports.h"

#include "reports/Columns.h"
#include "reports/RowChunks.h"
#include "analysis/ItemAnalysis.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view FormulaStarts = "=+-@\t\r";
constexpr std::string_view SplitsOn = ",;\t"; // the list separators spreadsheets split a line on
constexpr std::string_view Quoted = ",;\t\"\r\n"; // what makes a cell quoted

// Whether a byte is one of `chars`, looked up at once: a million rows' cells
// go through here.
struct ByteSet
{
    std::array<bool, 256> holds{};

    constexpr explicit ByteSet(std::string_view chars)
    {
        for (char c : chars)
            holds[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool operator()(char c) const { return holds[static_cast<unsigned char>(c)]; }
};

constexpr ByteSet IsFormulaStart(FormulaStarts), SplitsACell(SplitsOn), MakesQuoted(Quoted);

// A cell a spreadsheet would run as a formula is kept as text by a leading
// "'", and so is every part of it that follows a ",", a ";" or a tab: a
// spreadsheet that splits on that character, whatever the quotes, makes it a
// cell of its own. A cell with a separator, a quote or a line break is quoted.
void appendCell(std::string &out, std::string_view text)
{
    const bool quoted = std::any_of(text.begin(), text.end(), MakesQuoted);
    if (!quoted) { // one cell whatever the separator: only its start may read as a formula
        if (!text.empty() && IsFormulaStart(text.front()))
            out += '\'';
        out += text;
        return;
    }
    out += '"';
    bool startsACell = true;
    for (char c : text) {
        if (startsACell && IsFormulaStart(c))
            out += '\'';
        out += c;
        if (c == '"')
            out += '"';
        startsACell = SplitsACell(c);
    }
    out += '"';
}

// The cells of the columns shown in a CSV file, with the format's
// separator: `appendCellOf(line, column)` adds each.
template <class Columns, class AppendCellOf>
void appendRow(std::string &line, const Columns &columns, CsvDialect dialect, AppendCellOf appendCellOf)
{
    bool first = true;
    for (const auto &column : columns)
        if (shownIn(column, Output::Csv)) {
            if (!first)
                line += dialect.separator;
            appendCellOf(line, column);
            first = false;
        }
}

template <class Columns>
std::string headerRow(const Columns &columns, CsvDialect dialect)
{
    std::string line;
    appendRow(line, columns, dialect, [](std::string &out, const auto &column) { appendCell(out, column.header); });
    return line;
}

const char *const Bom = "\xEF\xBB\xBF"; // so that spreadsheets take the file as UTF-8

} // namespace

void writeCsv(std::ostream &out, const Summary &summary, CsvFormat format)
{
    const CsvDialect dialect = dialectOf(format);
    out << Bom;
    const std::span<const Column> columns = recordColumns(summary.hasClasses()); // once: it looks through the files
    // Then one 1/0 column a question: a "+-+" cell would be read as a formula.
    const int questions = questionColumnCount(summary);
    out << headerRow(columns, dialect);
    for (int k = 1; k <= questions; ++k)
        out << dialect.separator << "В" << k;
    out << "\r\n";
    // The rows laid out on every core, as the terminal's table is.
    RowChunks(summary.records.size()).write(out, [&](std::size_t first, std::size_t end, std::string &text) {
        std::string cell;
        for (std::size_t i = first; i < end; ++i) {
            const StudentRecord &r = summary.records[i];
            appendRow(text, columns, dialect, [&](std::string &line, const Column &column) {
                cell.clear();
                column.append(cell, r);
                appendCell(line, cell);
            });
            for (int k = 1; k <= questions; ++k) {
                text += dialect.separator;
                if (k <= r.marks().questionCount())
                    text += r.marks().right(k) ? '1' : '0';
            }
            text += "\r\n";
        }
    });
}

void writeItemsCsv(std::ostream &out, const Report &report, CsvFormat format)
{
    const CsvDialect dialect = dialectOf(format);
    out << Bom;
    out << headerRow(itemColumns(), dialect) << "\r\n";
    for (const VariantAnalysis &a : report.variants)
        for (const QuestionFigures &q : a.questions) {
            std::string line;
            appendRow(line, itemColumns(), dialect, [&](std::string &cells, const ItemColumn &column) {
                if (column.text)
                    appendCell(cells, column.text(a, q));
                else if (const std::optional<double> value = column.number(a, q))
                    cells += numberText(column, value, dialect.decimalPoint); // none: empty, not a dash
            });
            out << line << "\r\n";
        }
}
