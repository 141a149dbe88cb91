// The gradebook and the class lists, the page's first sections.
#include "reports/Reports.h"

#include "reports/RowChunks.h"
#include "reports/Wording.h"

#include <algorithm>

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
        out << "<h2>Список класса" << (check.className.empty() ? "" : " " + html(check.className)) << "</h2>\n<p>В списке "
            << check.listed << ", нет записей — " << check.withoutRecord.size() << ", не из списка — "
            << check.offList.size() << ".</p>\n<ul class=\"class-list\">\n";
        for (const std::string &name : check.withoutRecord)
            out << "<li>нет записей: " << html(name) << "</li>\n";
        for (const MissingTest &m : check.missing)
            for (const std::string &name : m.names)
                if (std::find(check.withoutRecord.begin(), check.withoutRecord.end(), name) == check.withoutRecord.end())
                    out << "<li>нет записи " << m.test->name << ": " << html(name) << "</li>\n";
        for (const std::string &name : check.offList)
            out << "<li>нет в списке: " << html(name) << "</li>\n";
        out << "</ul>\n";
    }
}
