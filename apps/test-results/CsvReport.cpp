/*
 * Writes one line for each record, with its marks spread over a fixed number of question columns.
 * The fixed headings and the cells of writeCsv() are two separate lists that must keep the same
 * order.
 */
#include "Reports.h"

namespace {

// A cell a spreadsheet would run as a formula is kept as text.
std::string cell(const std::string &text)
{
    std::string value = text;
    // Done before quoting, so the apostrophe lands inside the quotes: =A1,"x" becomes
    // "'=A1,""x""".
    if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos)
        value.insert(value.begin(), '\'');
    if (value.find_first_of(",\"\r\n") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (char c : value)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

void writeCsv(std::ostream &out, const Summary &summary)
{
    out << "\xEF\xBB\xBF"; // a BOM, so that spreadsheets take the file as UTF-8
    out << "Ученик,Файл,Запись,Тест,Вариант,Неправильных,Правильных,Оценка,Сходится";
    for (int k = 1; k <= MaxQuestionCount; ++k)
        out << ",В" << k;
    out << "\r\n";
    for (const StudentRecord &r : summary.records) {
        out << cell(r.student) << ',' << cell(r.fileName) << ',' << r.number << ',' << r.testName << ','
            << cell(r.record.variantName) << ',' << r.record.wrongCount << ',' << r.record.rightCount << ','
            << cell(r.record.grade) << ',' << (r.faults.empty() ? "да" : "нет");
        // Questions beyond the record's own stay empty, which keeps rows equally long and marks[k
        // - 1] within range.
        for (int k = 1; k <= MaxQuestionCount; ++k)
            out << ',' << (k <= r.record.questionCount() ? (r.record.marks[k - 1] ? "1" : "0") : "");
        out << "\r\n";
    }
}
