// The gradebook and the class lists, the page's first sections.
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

} // namespace

void writeGradebookHtml(std::ostream &out, const Report &report)
{
    const Gradebook &book = report.gradebook;
    if (!book.rows.empty()) {
        out << "<h2>Журнал</h2>\n<table class=\"gradebook\">\n<tr><th>Класс</th><th>Ученик</th><th>Тест</th>"
               "<th>Попыток</th><th colspan=\"2\">Первая</th><th colspan=\"2\">Последняя</th>"
               "<th colspan=\"2\">Лучшая</th><th>Не учтены (не сходятся)</th></tr>\n";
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
    }
    for (const ClassListCheck &check : report.classLists) {
        out << "<h2>" << html(classListTitle(check)) << "</h2>\n<p>В списке " << html(classListCounts(check))
            << ".</p>\n<ul class=\"class-list\">\n";
        for (const ClassListLine &line : classListLines(check))
            out << "<li>" << html(line.what) << ": " << html(line.name) << "</li>\n";
        out << "</ul>\n";
    }
}
