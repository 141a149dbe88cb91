/*
 * Writes the summary as one HTML page, with style and SVG charts inside it, straight to the stream
 * from top to bottom. The table of records comes first, then the faults found in them, then a
 * section for each group of resultsByVariant(), and last what could not be read. Cell values,
 * headings, faults and problem texts pass through escaped() on their way out.
 */
#include "Reports.h"

#include "Columns.h"

namespace {

// Works in a single pass, so the ampersand of an entity just added is not escaped again: a<b & c
// gives a&lt;b &amp; c. Going byte by byte leaves Cyrillic whole, since no byte of a longer UTF-8
// character equals one of these signs.
std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

constexpr const char *Style = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { color: #008080; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #b4b4b4; padding: 0.2em 0.6em; white-space: nowrap; }
th { background: #c0c0c0; }
td.number { text-align: right; }
td.marks { font-family: "Liberation Mono", monospace; }
tr.fault td { background: #ffe0e0; }
svg text { font-size: 12px; }
.problems li, .faults li { color: #a00000; }
)";

constexpr int ChartLabelWidth = 260;
constexpr int ChartBarWidth = 400;
constexpr int ChartRowHeight = 20;

// One bar a question: the share of runs that answered it right.
void chart(std::ostream &out, const VariantResults &group)
{
    // The 10 is five pixels above the first row, where `top` starts, and five below the last: 20
    // questions give 410.
    const int height = ChartRowHeight * static_cast<int>(group.questions.size()) + 10;
    // The 80 leaves room for the count written to the right of the bar.
    const int width = ChartLabelWidth + ChartBarWidth + 80;
    out << "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" role=\"img\" aria-label=\"Верные ответы по вопросам\">\n";
    int top = 5;
    for (const QuestionResult &q : group.questions) {
        // Multiplied before dividing, so that whole numbers lose less than a pixel: 7 right of 12
        // gives 2800 / 12 = 233. A group without runs gets an empty bar instead of a division by
        // zero.
        const int bar = group.runs ? q.right * ChartBarWidth / group.runs : 0;
        // The grey rectangle spans the full width and comes first, because SVG paints later shapes
        // over earlier ones.
        out << "<text x=\"0\" y=\"" << top + 14 << "\">" << q.question << ". " << escaped(q.heading) << "</text>"
            << "<rect x=\"" << ChartLabelWidth << "\" y=\"" << top + 3 << "\" width=\"" << ChartBarWidth
            << "\" height=\"14\" fill=\"#e8e8e8\"/>"
            << "<rect class=\"bar\" x=\"" << ChartLabelWidth << "\" y=\"" << top + 3 << "\" width=\"" << bar
            << "\" height=\"14\" fill=\"#008080\"/>"
            << "<text x=\"" << ChartLabelWidth + ChartBarWidth + 8 << "\" y=\"" << top + 14 << "\">" << q.right
            << " из " << group.runs << "</text>\n";
        top += ChartRowHeight;
    }
    out << "</svg>\n";
}

} // namespace

void writeHtml(std::ostream &out, const Summary &summary)
{
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>Результаты теста</title>\n<style>" << Style << "</style>\n</head>\n<body>\n"
        << "<h1>Результаты теста</h1>\n<p>Записей: " << summary.records.size() << ", файлов: " << summary.filesRead
        << "</p>\n<table class=\"records\">\n<tr>";
    for (const Column &column : recordColumns())
        if (shownIn(column, Output::Html))
            out << "<th>" << escaped(column.header) << "</th>";
    out << "</tr>\n";
    for (const StudentRecord &r : summary.records) {
        out << (r.faults.empty() ? "<tr>" : "<tr class=\"fault\">");
        // The same columns under the same condition as in the heading row, or cells would slip
        // under the wrong heading.
        for (const Column &column : recordColumns())
            if (shownIn(column, Output::Html))
                out << (column.align == Align::Right ? "<td class=\"number\">"
                        : column.monospace           ? "<td class=\"marks\">"
                                                     : "<td>")
                    << escaped(column.value(r)) << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n";
    // The list is opened by the first fault met, so a summary without faults gets no empty list.
    bool anyFault = false;
    for (const StudentRecord &r : summary.records)
        for (const std::string &fault : r.faults) {
            out << (anyFault ? "" : "<ul class=\"faults\">\n") << "<li>" << escaped(studentLabel(r.student))
                << ", запись " << r.number << ": " << escaped(fault) << "</li>\n";
            anyFault = true;
        }
    if (anyFault)
        out << "</ul>\n";
    for (const VariantResults &group : resultsByVariant(summary)) {
        out << "<h2>" << group.testName << ", " << escaped(group.test->variant(group.variant).name)
            << " — записей: " << group.runs << "</h2>\n";
        chart(out, group);
        out << "<table class=\"questions\">\n<tr><th>Вопрос</th><th>Верно</th><th>Заголовок</th></tr>\n";
        // The chart above keeps the questions in the group's order; this table sorts the same
        // figures.
        for (const QuestionResult &q : hardestFirst(group))
            out << "<tr><td class=\"number\">" << q.question << "</td><td class=\"number\">" << q.right << " из "
                << group.runs << "</td><td>" << escaped(q.heading) << "</td></tr>\n";
        out << "</table>\n";
    }
    if (!summary.problems.empty()) {
        out << "<h2>Что не удалось прочитать</h2>\n<ul class=\"problems\">\n";
        for (const FileProblem &p : summary.problems)
            out << "<li>" << escaped(p.fileName) << (p.line > 0 ? ":" + std::to_string(p.line) : "") << ": "
                << escaped(p.text) << "</li>\n";
        out << "</ul>\n";
    }
    out << "</body>\n</html>\n";
}
