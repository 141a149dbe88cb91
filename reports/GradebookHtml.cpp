// The gradebook, who got a «2», the classes side by side and the class
// lists: the page's first sections.
#include "reports/Reports.h"

#include "reports/ClassListLines.h"
#include "reports/Columns.h"
#include "reports/RowChunks.h"
#include "reports/Wording.h"
#include "text/Utf8.h"

namespace {

// Works in one pass over the input, so the ampersand of an entity just written is not escaped
// again: "A&B" becomes "A&amp;B".
std::string html(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

// A usual name and a test's name stay on one line in print; a longer one
// may wrap, so that the table still fits the paper beside the attempts.
constexpr std::size_t LongestWholeTest = 16;

// The length is counted in characters of the raw text: a Cyrillic letter is two bytes in UTF-8,
// and an escaped ampersand would count as five. The style sheet keeps the class "whole" on one
// line in print.
std::string keptWhole(std::string_view text, std::size_t longest)
{
    return characterCount(text) <= longest ? "<span class=\"whole\">" + html(text) + "</span>" : html(text);
}

std::string cellOf(const GradebookColumn &column, const GradebookRow &row, const TestAttempts &t)
{
    // Null both for a column that is not about an attempt and for an attempt the student does not
    // have, so the cases below test r before using it.
    const StudentRecord *r = column.attempt ? t.*column.attempt : nullptr;
    switch (column.cell) {
    case GradebookCell::Class: return "<td>" + html(row.className()) + "</td>";
    case GradebookCell::Name:
        // The notes on a shared file and on a damaged attempt sit under the name, so they are
        // repeated on each test's row of the same student.
        return "<td>" + keptWhole(row.name(), LongestWholeName)
               + (row.sharedFile ? "<br><small>" + html(otherNamesNote(*row.sharedFile)) + "</small>" : "")
               + (row.damage ? "<br><small>" + html(damageNote(row)) + "</small>" : "") + "</td>";
    case GradebookCell::Test: return "<td>" + keptWhole(t.test->name, LongestWholeTest) + "</td>";
    case GradebookCell::Attempts: return "<td class=\"number\">" + std::to_string(t.attempts) + "</td>";
    case GradebookCell::Grade: return "<td>" + (r ? html(r->grade()) : "—") + "</td>";
    case GradebookCell::RightCount:
        // Left blank, since the grade's cell of the same attempt already shows the dash.
        if (!r)
            return "<td></td>";
        return "<td class=\"number\">" + std::to_string(r->rightCount())
               + (row.severalFiles ? "<br><small>" + html(attemptPlace(*r)) + "</small>" : "") + "</td>";
    // The place is written under the right count instead. This returns no cell at all, not an
    // empty one, so a Places column among those of Html would leave each row one cell short of its
    // headers.
    case GradebookCell::Places: return {};
    case GradebookCell::NotCounted: {
        std::string places;
        for (const StudentRecord *n : t.notCounted)
            places += (places.empty() ? "" : "<br>") + html(attemptPlace(*n));
        return "<td>" + places + "</td>";
    }
    }
    return {};
}

// An attempt's grade and right count under one header, and each labelled
// below it.
std::string headerRows()
{
    // A plain column spans both header rows. An attempt's Grade column opens a cell two columns
    // wide in the first row, and its RightCount column adds nothing there, so the two must stand
    // side by side. "Первая: оценка" puts "Первая" in the first row and "оценка" in the second.
    std::string first = "<tr>", second = "<tr>";
    for (const GradebookColumn *column : gradebookColumns(Output::Html)) {
        if (!column->attempt)
            first += "<th rowspan=\"2\">" + std::string(column->header) + "</th>";
        else if (column->cell == GradebookCell::Grade)
            first += "<th colspan=\"2\">" + std::string(column->attemptHeader()) + "</th>";
        if (column->attempt)
            second += "<th>" + std::string(column->attemptPart()) + "</th>";
    }
    return first + "</tr>\n" + second + "</tr>\n";
}

// Who got a «2», by test and class; then each test's classes side by side.
void writeDirectAnswers(std::ostream &out, const Report &report)
{
    out << "<h2>" << html(failingHeading(report.gradebook)) << "</h2>\n";
    if (report.failing.empty())
        out << "<p>" << html(nobodyFailedText(report.gradebook)) << "</p>\n";
    for (const FailingList &list : report.failing) {
        out << "<h3>" << html(failingListHeading(list)) << "</h3>\n<ul class=\"failing\">\n";
        for (const FailingStudent &s : list.students)
            out << "<li>" << html(s.row->name()) << " — " << html(failingAttemptText(*s.attempts)) << "</li>\n";
        out << "</ul>\n";
    }
    for (const TestComparison &comparison : report.comparisons) {
        out << "<h2>" << html(comparisonHeading(comparison)) << "</h2>\n<table class=\"comparison\">\n<tr>";
        for (const std::string &header : comparisonHeaders(comparison.school.grades))
            out << "<th>" << header << "</th>";
        out << "</tr>\n";
        for (const ClassResults *r : comparison.rows()) {
            out << "<tr><td>" << html(comparedClass(*r)) << "</td><td class=\"number\">" << r->records
                << "</td><td class=\"number\">" << figure(r->meanRight()) << "</td>";
            // One cell for each grade, matching the headers made from the school's grades; a class
            // with fewer would shift its mean grade to the left.
            for (std::size_t g = 0; g < r->grades.size(); ++g)
                out << "<td class=\"number\">" << percentText(r->gradeShare(g)) << "</td>";
            out << "<td class=\"number\">" << figure(r->meanGrade()) << "</td></tr>\n";
        }
        out << "</table>\n";
    }
}

} // namespace

void writeGradebookHtml(std::ostream &out, const Report &report)
{
    const Gradebook &book = report.gradebook;
    if (!book.rows.empty()) {
        // This table must not be given the class "sortable": the page's script takes only the
        // first row as the header, and here the header is two rows, so the second would be sorted
        // in among the students.
        out << "<h2>Журнал</h2>\n<table class=\"gradebook\">\n" << headerRows();
        // The rows laid out on every core: a school of one-record files has a million.
        const std::vector<const GradebookColumn *> columns = gradebookColumns(Output::Html);
        RowChunks(book.rows.size(), RowChunks::WideRowsPerChunk).write(out, [&](std::size_t first, std::size_t end, std::string &rows) {
            // One table row for each test, with the class and the name repeated: a student with
            // three tests takes three rows. The chunk appends to its own text and only reads the
            // gradebook, which lets chunks be laid out side by side.
            for (std::size_t i = first; i < end; ++i)
                for (const TestAttempts &t : book.rows[i].tests) {
                    rows += "<tr>";
                    for (const GradebookColumn *column : columns)
                        rows += cellOf(*column, book.rows[i], t);
                    rows += "</tr>\n";
                }
        });
        out << "</table>\n";
        for (const std::string &note : book.notes)
            out << "<p class=\"note\">" << html(note) << "</p>\n";
        writeDirectAnswers(out, report);
    }
    // Outside the check for rows above, so the class lists are written even when the gradebook is
    // empty.
    for (const ClassListCheck &check : report.classLists) {
        out << "<h2>" << html(classListTitle(check)) << "</h2>\n<p>В списке " << html(classListCounts(check))
            << ".</p>\n<ul class=\"class-list\">\n";
        for (const ClassListLine &line : classListLines(check))
            out << "<li>" << html(classListLineText(line)) << "</li>\n";
        out << "</ul>\n";
    }
}
