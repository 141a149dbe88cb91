/*
 * Writes the whole report as one HTML page that carries its own style and script. writeHtml puts
 * the gradebook's sections first, then a section with two charts and a questions table for each
 * variant, first over all records and then by class, then the records table, the faults and the
 * reading problems. The sections and the records' rows are built as text in chunks, while the rest
 * goes straight to the stream. Header cells, data cells and the position-based style rules are all
 * filtered by the same Html flag, and they must stay in step or values land under the wrong
 * header.
 */
#include "reports/Reports.h"

#include "reports/Columns.h"
#include "reports/RowChunks.h"
#include "reports/Wording.h"
#include "text/Utf8.h"
#include "analysis/ItemAnalysis.h"

#include <algorithm>
#include <sstream>

namespace {

// Null means the character stands for itself. Both kinds of quotes are covered, so the result also
// fits inside an attribute.
const char *entityOf(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return nullptr;
    }
}

// The stretches between the characters to escape, most often the whole
// text, are appended at once.
void appendEscaped(std::string &out, std::string_view text)
{
    // Marks the start of the stretch not yet copied. For "A&B" the loop copies "A", adds the
    // entity and moves this to 2, and the append after the loop copies "B". Going byte by byte
    // does not break UTF-8, since the bytes of a longer character never equal an ASCII one.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (const char *entity = entityOf(text[i])) {
            out.append(text.substr(from, i - from));
            out += entity;
            from = i + 1;
        }
    // The tail after the last escaped character, or the whole text when there was none.
    out.append(text.substr(from));
}

std::string escaped(std::string_view text)
{
    std::string out;
    appendEscaped(out, text);
    return out;
}

// The gradebook's section relies on these rules too, for its "gradebook", "whole", "number" and
// "failing" classes. Cells do not wrap by default, and "text" is the class that lets one wrap. The
// --printed variable at the top of a printed page is set by the script, and is empty if the script
// does not run.
constexpr const char *Style = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { color: #008080; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #b4b4b4; padding: 0.2em 0.6em; white-space: nowrap; }
th { background: #c0c0c0; }
td.number { text-align: right; }
tr.fault td { background: #ffe0e0; }
svg text { font-size: 12px; }
.problems li, .faults li { color: #a00000; }
td.flag { background: #fff0c0; }
th.sortable { cursor: pointer; }
th.sortable::after { content: " \2195"; color: #808080; }
p.figures { margin: 0.3em 0; }
td.text { white-space: normal; min-width: 16em; max-width: 28em; }
ul.failing li { overflow-wrap: anywhere; }
@media print {
  @page {
    size: A4;
    margin: 16mm 12mm;
    @top-left { content: "Результаты теста"; font: 8pt "Liberation Sans", Arial, sans-serif; color: #404040; }
    @top-right { content: var(--printed, ""); font: 8pt "Liberation Sans", Arial, sans-serif; color: #404040; }
    @bottom-right { content: "Страница " counter(page) " из " counter(pages); font: 8pt "Liberation Sans", Arial, sans-serif; }
  }
  body { margin: 0; font-size: 8pt; }
  h1 { font-size: 14pt; }
  h2 { font-size: 11pt; break-after: avoid; }
  th.sortable::after { content: ""; }
  tr, svg { break-inside: avoid; }
  svg { max-width: 100%; height: auto; }
  table { max-width: 100%; }
  th, td { padding: 0.15em 0.3em; }
  th { white-space: normal; overflow-wrap: break-word; }
  td.text { overflow-wrap: anywhere; min-width: 8em; max-width: none; }
  table.gradebook th, table.gradebook td { overflow-wrap: anywhere; white-space: normal; }
  table.gradebook th { overflow-wrap: break-word; }
  table.gradebook .whole { white-space: nowrap; }
}
)";

// Sorts a table by the column whose header is clicked, numbers as numbers;
// a second click on the same header turns the order round. Then stamps the
// date for a print.
constexpr const char *SortScript = R"(
document.querySelectorAll("table.sortable").forEach(function (table) {
  table.querySelectorAll("th").forEach(function (header, column) {
    header.classList.add("sortable");
    header.addEventListener("click", function () {
      var rows = Array.prototype.slice.call(table.querySelectorAll("tr")).slice(1);
      var down = header.dataset.down !== "1";
      header.dataset.down = down ? "1" : "0";
      var key = function (row) {
        var text = row.children[column].textContent.trim();
        var number = parseFloat(text.replace(",", "."));
        return isNaN(number) ? text : number;
      };
      rows.sort(function (a, b) {
        var x = key(a), y = key(b);
        var order = typeof x === "number" && typeof y === "number" ? x - y : String(x).localeCompare(String(y), "ru");
        return down ? order : -order;
      });
      rows.forEach(function (row) { table.appendChild(row); });
    });
  });
});
// A print shows the day it was printed on, at the top of each page.
function stampPrintDate() {
  var now = new Date();
  var two = function (n) { return (n < 10 ? "0" : "") + n; };
  document.documentElement.style.setProperty("--printed",
      "\"Напечатано " + two(now.getDate()) + "." + two(now.getMonth() + 1) + "." + now.getFullYear() + "\"");
}
stampPrintDate();
window.addEventListener("beforeprint", stampPrintDate);
)";

// A chart's size, and the box its drawing fills, so that it shrinks to a
// narrower page as a whole.
std::string sizeAttributes(int width, int height)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    return " width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"";
}

// A record's text longer than this, such as a long variant's name, wraps
// where it must; shorter ones, such as a test's name, keep to one line. The
// student's name, which takes the line's room, keeps up to LongestWholeName.
constexpr std::size_t LongRecordText = 12;

// The charts' units are those of the viewBox: the question's label on the left, the bar in the
// middle, and the count to the right of it in the 80 units that the chart's width adds.
constexpr int ChartLabelWidth = 260;
constexpr int ChartBarWidth = 400;
constexpr int ChartRowHeight = 20;

// One bar a question: the share of runs that answered it right.
void questionChart(std::ostream &out, const VariantAnalysis &a)
{
    // Five units of margin above and below the rows: 10 questions make a chart 210 high, and the
    // width is always 260 + 400 + 80 = 740.
    const int height = ChartRowHeight * static_cast<int>(a.questions.size()) + 10;
    const int width = ChartLabelWidth + ChartBarWidth + 80;
    out << "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\"" << sizeAttributes(width, height)
        << " role=\"img\" aria-label=\"Верные ответы по вопросам\">\n";
    int top = 5;
    for (const QuestionFigures &q : a.questions) {
        // Multiplied before dividing, since the integer division drops the fraction: 7 right of 12
        // gives 7 * 400 / 12 = 233, where 7 / 12 first would give 0. The variant must have at
        // least one record.
        const int bar = q.right * ChartBarWidth / a.records;
        out << "<text x=\"0\" y=\"" << top + 14 << "\">" << q.question << ". " << escaped(q.heading) << "</text>"
            << "<rect x=\"" << ChartLabelWidth << "\" y=\"" << top + 3 << "\" width=\"" << ChartBarWidth
            << "\" height=\"14\" fill=\"#e8e8e8\"/>"
            << "<rect class=\"bar\" x=\"" << ChartLabelWidth << "\" y=\"" << top + 3 << "\" width=\"" << bar
            << "\" height=\"14\" fill=\"#008080\"/>"
            << "<text x=\"" << ChartLabelWidth + ChartBarWidth + 8 << "\" y=\"" << top + 14 << "\">" << q.right
            << " из " << a.records << "</text>\n";
        top += ChartRowHeight;
    }
    out << "</svg>\n";
}

// One column a mark of the test, best first: how many runs got it.
void gradeChart(std::ostream &out, const VariantAnalysis &a)
{
    constexpr int Column = 60, Height = 120;
    // Starts at 1, not 0, so that a variant whose marks all have a count of 0 gives bars of no
    // height instead of a division by zero.
    std::int64_t most = 1;
    for (const MarkCount &m : a.grades)
        most = std::max(most, m.count);
    out << "<svg class=\"grades\" xmlns=\"http://www.w3.org/2000/svg\""
        << sizeAttributes(Column * static_cast<int>(a.grades.size()) + 20, Height + 40)
        << " role=\"img\" aria-label=\"Оценки\">\n";
    for (std::size_t g = 0; g < a.grades.size(); ++g) {
        // Bars are scaled to the most frequent mark, which gets the full 120. With a count of 5
        // against a most of 8 the bar is 75 high. SVG counts y downwards, so its top is at 120 -
        // 75 + 15 = 60 and its foot at 135, as for every bar; the count is written just above the
        // top.
        const auto bar = static_cast<int>(a.grades[g].count * Height / most);
        const auto x = static_cast<int>(g) * Column + 10;
        out << "<rect class=\"grade\" x=\"" << x + 10 << "\" y=\"" << Height - bar + 15 << "\" width=\"" << Column - 20
            << "\" height=\"" << bar << "\" fill=\"#000080\"/>"
            << "<text x=\"" << x + 22 << "\" y=\"" << Height + 32 << "\">«" << escaped(a.grades[g].mark) << "»</text>"
            << "<text x=\"" << x + 24 << "\" y=\"" << Height - bar + 11 << "\">" << a.grades[g].count << "</text>\n";
    }
    out << "</svg>\n";
}

constexpr std::size_t SectionsPerChunk = 4; // each with its charts and table

// The records' cells are set out by their column's place: a class on each
// of a million cells would make the page a fifth longer.
std::string recordCellStyle(std::span<const Column> columns)
{
    std::string numbers, marks;
    // Counts only the columns shown on the page, as nth-child counts the cells really written,
    // starting from 1. A hidden column that took a number would move every later rule one cell to
    // the right.
    int place = 0;
    for (const Column &column : columns)
        if (shownIn(column, Output::Html)) {
            const std::string cell = "table.records td:nth-child(" + std::to_string(++place) + ")";
            // Right alignment wins: a column that is both right-aligned and monospace gets only
            // the alignment.
            if (column.align == Align::Right)
                numbers += (numbers.empty() ? "" : ", ") + cell;
            else if (column.monospace)
                marks += (marks.empty() ? "" : ", ") + cell;
        }
    // An empty list leaves its rule out altogether, because a rule without a selector is not valid
    // CSS.
    return (numbers.empty() ? "" : numbers + " { text-align: right; }\n")
           + (marks.empty() ? "" : marks + " { font-family: \"Liberation Mono\", monospace; }\n");
}

// Writes one section: heading, figures, notes, charts and the questions table. It only reads the
// analysis and writes to the stream it is given, so several sections can be made at the same time,
// each into its own stream.
void variantSection(std::ostream &out, const VariantAnalysis &a)
{
    out << "<h2>" << escaped(classOfFigures(a)) << a.testName << ", "
        << escaped(a.variantName) << " — записей: " << a.records << "</h2>\n"
        << "<p class=\"figures\">" << escaped(figuresLine(a)) << ".</p>\n";
    if (const std::string note = reliabilityNote(a); !note.empty())
        out << "<p class=\"figures\">" << escaped(note) << "</p>\n";
    if (!a.enoughRecords())
        out << "<p class=\"figures\">" << escaped(minimumSampleNote()) << "</p>\n";
    gradeChart(out, a);
    questionChart(out, a);
    out << "<table class=\"questions sortable\">\n<tr>";
    for (const ItemColumn &column : itemColumns())
        if (shownIn(column, Output::Html))
            out << "<th>" << escaped(column.header) << "</th>";
    out << "</tr>\n";
    // The table starts with the hardest question, while the chart above keeps the order of
    // a.questions; the two are not meant to match row by row.
    for (const QuestionFigures &q : hardestFirst(a)) {
        out << "<tr>";
        // The same filter as for the headers keeps each cell under its own. A column without a
        // number function must have a text one, as it is called unchecked.
        for (const ItemColumn &column : itemColumns())
            if (!shownIn(column, Output::Html))
                continue;
            else if (column.number)
                out << "<td class=\"number\">" << numberText(column, column.number(a, q)) << "</td>";
            else
                out << (column.flagged && !q.remarks.empty() ? "<td class=\"text flag\">" : "<td class=\"text\">")
                    << escaped(column.text(a, q)) << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n";
}

} // namespace

void writeHtml(std::ostream &out, const Report &report)
{
    const Summary &summary = report.summary;
    // The style rules, the headers and the rows below all use this one list, so the places counted
    // for the style match the cells written.
    const std::span<const Column> columns = recordColumns(summary.hasClasses()); // once: it looks through the files
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>Результаты теста</title>\n<style>" << Style << recordCellStyle(columns) << "</style>\n</head>\n<body>\n"
        << "<h1>Результаты теста</h1>\n";
    writeGradebookHtml(out, report);
    out << "<p>Записей: " << summary.records.size() << ", файлов: " << summary.files.size() << "</p>\n";
    // A school has thousands of classes: their sections too are laid out on every core.
    for (const std::vector<VariantAnalysis> *variants : {&report.variants, &report.classVariants})
        RowChunks(variants->size(), SectionsPerChunk).write(out, [&](std::size_t first, std::size_t end, std::string &sections) {
            // variantSection writes to a stream and the chunk wants a string, so each chunk gets a
            // stream of its own. Its text is assigned, not appended, so all the sections of a
            // chunk have to be in the stream by then.
            std::ostringstream text;
            for (std::size_t i = first; i < end; ++i)
                variantSection(text, (*variants)[i]);
            sections = std::move(text).str();
        });
    // Both classes matter: "records" is what the rules from recordCellStyle select, and "sortable"
    // is what the script looks for. Sorting moves whole rows, so the rules by cell place still
    // hold afterwards.
    out << "<h2>Записи</h2>\n<table class=\"records sortable\">\n<tr>";
    for (const Column &column : columns)
        if (shownIn(column, Output::Html))
            out << "<th>" << escaped(column.header) << "</th>";
    out << "</tr>\n";
    // The rows laid out on every core, as the terminal's table is. The end
    // tags of its cells and rows, which HTML lets a table leave out, would
    // be a quarter of a million records' page.
    RowChunks(summary.records.size()).write(out, [&](std::size_t first, std::size_t end, std::string &rows) {
        // Shared by all cells of the chunk to reuse its memory. Columns append to it, so without
        // the clear before each one a cell would also show the text of those before it.
        std::string text;
        for (std::size_t i = first; i < end; ++i) {
            const StudentRecord &r = summary.records[i];
            rows += r.faults().empty() ? "<tr>" : "<tr class=\"fault\">";
            for (const Column &column : columns)
                if (shownIn(column, Output::Html)) {
                    text.clear();
                    column.append(text, r);
                    // Only left-aligned text in the ordinary font may wrap; numbers and marks stay
                    // on one line. The length is that of the text before escaping. A 29-character
                    // name in the column that fills the line stays whole, as the limit there is
                    // 32, while 13 characters in another column already wrap.
                    const bool wraps = column.align == Align::Left && !column.monospace
                                       && characterCount(text) > (column.fillsLine ? LongestWholeName : LongRecordText);
                    rows += wraps ? "<td class=\"text\">" : "<td>";
                    appendEscaped(rows, text);
                }
            rows += '\n';
        }
    });
    out << "</table>\n";
    // The list is opened by the first fault found and closed only if one was, so a report without
    // faults has no empty list. A record with several faults gets one item for each.
    bool anyFault = false;
    for (const StudentRecord &r : summary.records)
        for (const std::string &fault : r.faults()) {
            out << (anyFault ? "" : "<ul class=\"faults\">\n") << "<li>" << escaped(studentLabel(r.student()))
                << ", запись " << r.number() << ": " << escaped(fault) << "</li>\n";
            anyFault = true;
        }
    if (anyFault)
        out << "</ul>\n";
    if (!summary.problems.empty()) {
        out << "<h2>Что не удалось прочитать</h2>\n<ul class=\"problems\">\n";
        // A line number above 0 follows the file's name after a colon, as in "a.txt:12: ";
        // otherwise the problem is shown for the file as a whole.
        for (const FileProblem &p : summary.problems)
            out << "<li>" << escaped(p.fileName) << (p.line > 0 ? ":" + std::to_string(p.line) : "") << ": "
                << escaped(p.text) << "</li>\n";
        out << "</ul>\n";
    }
    // Placed after all the tables because the script looks for them as soon as it runs; higher up
    // on the page it would find none to make sortable.
    out << "<script>" << SortScript << "</script>\n</body>\n</html>\n";
}
