// Who got a «2» and the classes side by side, on the terminal after the
// gradebook, within 80 columns.
#include "reports/Reports.h"

#include "reports/TextLayout.h"
#include "reports/Wording.h"

#include <algorithm>

namespace {

constexpr std::size_t ClassWidth = 10; // "Все классы"

// The cells of a comparison's row, under comparisonHeaders().
std::vector<std::string> comparisonCells(const ClassResults &r)
{
    // The order must be that of comparisonHeaders(): class, records, mean of right answers, a
    // share for each grade, mean grade. The headers are built from the school's grades, so each
    // compared class has to carry as many grades as the school does.
    std::vector<std::string> cells = {comparedClass(r), std::to_string(r.records), figure(r.meanRight())};
    for (std::size_t g = 0; g < r.grades.size(); ++g)
        cells.push_back(percentText(r.gradeShare(g)));
    cells.push_back(figure(r.meanGrade()));
    return cells;
}

void printComparison(std::ostream &out, const TestComparison &comparison, bool wide)
{
    // The headers are row 0, so they are measured and printed like the rest. The widths get one
    // slot for each header, and a row with more cells than that would write past their end.
    std::vector<std::vector<std::string>> rows = {comparisonHeaders(comparison.school.grades)};
    for (const ClassResults *r : comparison.rows())
        rows.push_back(comparisonCells(*r));
    std::vector<std::size_t> widths(rows[0].size());
    for (const std::vector<std::string> &row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], textWidth(row[c]));
    // Only the class gives way to the narrow table: a class name of 14 characters is cut to 10,
    // while the figures keep their full width.
    if (!wide)
        widths[0] = std::min(widths[0], ClassWidth);
    out << '\n' << comparisonHeading(comparison) << '\n';
    for (const std::vector<std::string> &row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += (c ? "  " : "") + padded(cutTo(row[c], widths[c]), widths[c], c > 0);
        out << line << '\n';
    }
}

} // namespace

void printDirectAnswers(std::ostream &out, const Report &report, bool wide)
{
    // Without gradebook rows nothing is printed, not even the closing blank line. With rows but
    // nobody failed, the heading still appears, followed by a line that says so.
    if (report.gradebook.rows.empty())
        return;
    const auto line = [&](const std::string &text) { out << (wide ? text : cutTo(text, ConsoleWidth)) << '\n'; };
    out << failingHeading(report.gradebook) << '\n';
    if (report.failing.empty())
        out << "  " << nobodyFailedText(report.gradebook) << '\n';
    for (const FailingList &list : report.failing) {
        out << "  " << failingListHeading(list) << '\n';
        for (const FailingStudent &s : list.students)
            line("    " + std::string(s.row->name()) + " — " + failingAttemptText(*s.attempts));
    }
    for (const TestComparison &comparison : report.comparisons)
        printComparison(out, comparison, wide);
    out << '\n';
}
