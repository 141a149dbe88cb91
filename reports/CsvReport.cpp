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

} // namespace

void writeCsv(std::ostream &out, const Report &report)
{
    out << "\xEF\xBB\xBF"; // a BOM, so that spreadsheets take the file as UTF-8
    const auto row = [&](auto cellOf) {
        const char *separator = "";
        for (const Column &column : recordColumns())
            if (shownIn(column, Output::Csv)) {
                out << separator << cellOf(column);
                separator = ",";
            }
    };
    // Then one 1/0 column a question: a "+-+" cell would be read as a formula.
    row([](const Column &column) { return cell(std::string(column.header)); });
    for (int k = 1; k <= MaxQuestionCount; ++k)
        out << ",В" << k;
    out << "\r\n";
    for (const StudentRecord &r : report.summary.records) {
        row([&](const Column &column) { return cell(cellText(column, r)); });
        for (int k = 1; k <= MaxQuestionCount; ++k)
            out << ',' << (k <= r.marks.questionCount() ? (r.marks.right(k) ? "1" : "0") : "");
        out << "\r\n";
    }
}

void writeItemsCsv(std::ostream &out, const Report &report)
{
    out << "\xEF\xBB\xBF";
    const auto row = [&](auto cellOf) {
        const char *separator = "";
        for (const ItemColumn &column : itemColumns())
            if (shownIn(column, Output::Csv)) {
                out << separator << cellOf(column);
                separator = ",";
            }
        out << "\r\n";
    };
    row([](const ItemColumn &column) { return cell(std::string(column.header)); });
    for (const VariantAnalysis &a : report.variants)
        for (const QuestionFigures &q : a.questions)
            row([&](const ItemColumn &column) {
                if (column.text)
                    return cell(column.text(a, q));
                const std::optional<double> value = column.number(a, q);
                return value ? numberText(column, value) : std::string(); // an empty cell, not a dash
            });
}
