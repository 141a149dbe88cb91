// The gradebook, who got a «2», the classes side by side and the class
// lists: the page's first sections.
#include "reports/Reports.h"

#include "reports/ClassListLines.h"
#include "reports/RowChunks.h"
#include "reports/Wording.h"

namespace {

std::string html(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

std::string attemptCells(const StudentRecord *r, bool place)
{
    if (!r)
        return "<td>—</td><td></td>";
    return "<td>" + html(r->grade()) + "</td><td class=\"number\">" + std::to_string(r->rightCount())
           + (place ? "<br><small>" + html(attemptPlace(*r)) + "</small>" : "") + "</td>";
}

// Who got a «2», by test and class; then each test's classes side by side.
void writeDirectAnswers(std::ostream &out, const Report &report)
{
    out << "<h2>" << html(failingHeading()) << "</h2>\n";
    if (report.failing.empty())
        out << "<p>" << html(nobodyFailedText()) << "</p>\n";
    for (const FailingList &list : report.failing) {
        out << "<h3>" << html(failingListHeading(list)) << "</h3>\n<ul class=\"failing\">\n";
        for (const FailingStudent &s : list.students)
            out << "<li>" << html(s.row->name()) << " — " << html(failingAttemptText(*s.attempts)) << "</li>\n";
        out << "</ul>\n";
    }
    for (const TestComparison &comparison : report.comparisons) {
        out << "<h2>" << html(comparisonHeading(comparison)) << "</h2>\n<table class=\"comparison\">\n<tr>";
        for (const std::string &header : comparisonHeaders())
            out << "<th>" << header << "</th>";
        out << "</tr>\n";
        for (const ClassResults *r : comparison.rows()) {
            out << "<tr><td>" << html(r->className) << "</td><td class=\"number\">" << r->records
                << "</td><td class=\"number\">" << figure(r->meanRight()) << "</td>";
            for (std::size_t g = 0; g < GradeMarks.size(); ++g)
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
        out << "<h2>Журнал</h2>\n<table class=\"gradebook\">\n<tr><th rowspan=\"2\">Класс</th>"
               "<th rowspan=\"2\">Ученик</th><th rowspan=\"2\">Тест</th><th rowspan=\"2\">Попыток</th>"
               "<th colspan=\"2\">Первая</th><th colspan=\"2\">Последняя</th><th colspan=\"2\">Лучшая</th>"
               "<th rowspan=\"2\">Не учтены (не сходятся)</th></tr>\n<tr>";
        for (int attempt = 0; attempt < 3; ++attempt)
            out << "<th>оценка</th><th>верных</th>";
        out << "</tr>\n";
        // The rows laid out on every core: a school of one-record files has a million.
        RowChunks(book.rows.size(), RowChunks::WideRowsPerChunk).write(out, [&](std::size_t first, std::size_t end, std::string &rows) {
            for (std::size_t i = first; i < end; ++i) {
                const GradebookRow &row = book.rows[i];
                for (const TestAttempts &t : row.tests) {
                    rows += "<tr><td>" + html(row.className()) + "</td><td>" + html(row.name())
                            + (row.sharedFile ? "<br><small>" + html(otherNamesNote(*row.sharedFile)) + "</small>" : "")
                            + "</td><td>"
                            + std::string(t.test->name) + "</td><td class=\"number\">" + std::to_string(t.attempts)
                            + "</td>" + attemptCells(t.first, row.severalFiles)
                            + attemptCells(t.latest, row.severalFiles) + attemptCells(t.best, row.severalFiles)
                            + "<td>";
                    for (const StudentRecord *r : t.notCounted)
                        rows += html(attemptPlace(*r)) + (r == t.notCounted.back() ? "" : "<br>");
                    rows += "</td></tr>\n";
                }
            }
        });
        out << "</table>\n";
        writeDirectAnswers(out, report);
    }
    for (const ClassListCheck &check : report.classLists) {
        out << "<h2>" << html(classListTitle(check)) << "</h2>\n<p>В списке " << html(classListCounts(check))
            << ".</p>\n<ul class=\"class-list\">\n";
        for (const ClassListLine &line : classListLines(check))
            out << "<li>" << html(classListLineText(line)) << "</li>\n";
        out << "</ul>\n";
    }
}
