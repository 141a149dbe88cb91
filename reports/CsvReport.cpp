#include "reports/Reports.h"

#include "reports/Columns.h"
#include "analysis/ItemAnalysis.h"

namespace {

// A cell a spreadsheet would run as a formula is kept as text. A cell with
// the separator, the ";" or tab that other spreadsheets split on, a quote or
// a line break is quoted, so that no split can make a piece of it a cell of
// its own that starts like a formula.
std::string cell(const std::string &text)
{
    std::string value = text;
    if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos)
        value.insert(value.begin(), '\'');
    if (value.find_first_of(",;\t\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// The cells of the columns shown in a CSV file, comma-separated.
template <class Columns, class CellOf>
void row(std::ostream &out, const Columns &columns, CellOf cellOf)
{
    const char *separator = "";
    for (const auto &column : columns)
        if (shownIn(column, Output::Csv)) {
            out << separator << cellOf(column);
            separator = ",";
        }
}

const char *const Bom = "\xEF\xBB\xBF"; // so that spreadsheets take the file as UTF-8

} // namespace

void writeCsv(std::ostream &out, const Report &report)
{
    out << Bom;
    // Then one 1/0 column a question: a "+-+" cell would be read as a formula.
    row(out, recordColumns(report.summary.hasClasses()), [](const Column &column) { return cell(std::string(column.header)); });
    for (int k = 1; k <= MaxQuestionCount; ++k)
        out << ",В" << k;
    out << "\r\n";
    for (const StudentRecord &r : report.summary.records) {
        row(out, recordColumns(report.summary.hasClasses()), [&](const Column &column) { return cell(cellText(column, r)); });
        for (int k = 1; k <= MaxQuestionCount; ++k)
            out << ',' << (k <= r.marks().questionCount() ? (r.marks().right(k) ? "1" : "0") : "");
        out << "\r\n";
    }
}

void writeItemsCsv(std::ostream &out, const Report &report)
{
    out << Bom;
    row(out, itemColumns(), [](const ItemColumn &column) { return cell(std::string(column.header)); });
    out << "\r\n";
    for (const VariantAnalysis &a : report.variants)
        for (const QuestionFigures &q : a.questions) {
            row(out, itemColumns(), [&](const ItemColumn &column) {
                if (column.text)
                    return cell(column.text(a, q));
                const std::optional<double> value = column.number(a, q);
                return value ? numberText(column, value) : std::string(); // an empty cell, not a dash
            });
            out << "\r\n";
        }
}
