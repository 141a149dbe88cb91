#include "reports/Reports.h"

#include "reports/Columns.h"
#include "analysis/ItemAnalysis.h"

#include <algorithm>

namespace {

constexpr std::string_view FormulaStarts = "=+-@\t\r";
constexpr std::string_view SplitsOn = ",;\t"; // the list separators spreadsheets split a line on

// A cell a spreadsheet would run as a formula is kept as text by a leading
// "'", and so is every part of it that follows a ",", a ";" or a tab: a
// spreadsheet that splits on that character, whatever the quotes, makes it a
// cell of its own. A cell with a separator, a quote or a line break is quoted.
std::string cell(const std::string &text)
{
    std::string value;
    bool startsACell = true;
    for (char c : text) {
        if (startsACell && FormulaStarts.find(c) != std::string_view::npos)
            value += '\'';
        value += c;
        startsACell = SplitsOn.find(c) != std::string_view::npos;
    }
    if (value.find_first_of(",;\t\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// A number cell with the format's decimal point.
std::string numberCell(std::string text, CsvDialect dialect)
{
    std::replace(text.begin(), text.end(), '.', dialect.decimalPoint);
    return text;
}

// The cells of the columns shown in a CSV file, with the format's separator.
template <class Columns, class CellOf>
void row(std::ostream &out, const Columns &columns, CsvDialect dialect, CellOf cellOf)
{
    bool first = true;
    for (const auto &column : columns)
        if (shownIn(column, Output::Csv)) {
            if (!first)
                out << dialect.separator;
            out << cellOf(column);
            first = false;
        }
}

const char *const Bom = "\xEF\xBB\xBF"; // so that spreadsheets take the file as UTF-8

} // namespace

void writeCsv(std::ostream &out, const Report &report, CsvFormat format)
{
    const CsvDialect dialect = dialectOf(format);
    out << Bom;
    const std::span<const Column> columns = recordColumns(report.summary.hasClasses()); // once: it looks through the files
    // Then one 1/0 column a question: a "+-+" cell would be read as a formula.
    row(out, columns, dialect, [](const Column &column) { return cell(std::string(column.header)); });
    for (int k = 1; k <= MaxQuestionCount; ++k)
        out << dialect.separator << "В" << k;
    out << "\r\n";
    for (const StudentRecord &r : report.summary.records) {
        row(out, columns, dialect, [&](const Column &column) { return cell(cellText(column, r)); });
        for (int k = 1; k <= MaxQuestionCount; ++k)
            out << dialect.separator << (k <= r.marks().questionCount() ? (r.marks().right(k) ? "1" : "0") : "");
        out << "\r\n";
    }
}

void writeItemsCsv(std::ostream &out, const Report &report, CsvFormat format)
{
    const CsvDialect dialect = dialectOf(format);
    out << Bom;
    row(out, itemColumns(), dialect, [](const ItemColumn &column) { return cell(std::string(column.header)); });
    out << "\r\n";
    for (const VariantAnalysis &a : report.variants)
        for (const QuestionFigures &q : a.questions) {
            row(out, itemColumns(), dialect, [&](const ItemColumn &column) {
                if (column.text)
                    return cell(column.text(a, q));
                const std::optional<double> value = column.number(a, q);
                return value ? numberCell(numberText(column, value), dialect) : std::string(); // empty, not a dash
            });
            out << "\r\n";
        }
}
