// The gradebook and the class lists on the terminal, within 80 columns.
#include "reports/Reports.h"

#include "reports/ClassListLines.h"
#include "reports/TextLayout.h"

#include <algorithm>

namespace {

constexpr std::size_t ClassWidth = 8;
constexpr std::size_t NarrowestName = 10;
const char *const Headers[] = {"Класс", "Ученик", "Тест", "Попыток", "Первая", "Последняя", "Лучшая"};
constexpr std::size_t Columns = std::size(Headers);

// "«4» 17": the grade and the right count.
std::string attemptCell(const StudentRecord *record)
{
    return record ? "«" + std::string(record->grade()) + "» " + std::to_string(record->rightCount()) : "—";
}

std::vector<std::string> cellsOf(const GradebookRow &row, const TestAttempts &t, bool firstOfRow)
{
    return {firstOfRow ? row.className() : "", firstOfRow ? row.name() : "", std::string(t.test->name),
            std::to_string(t.attempts), attemptCell(t.first), attemptCell(t.latest), attemptCell(t.best)};
}

// Where each chosen attempt is, for a student whose records come from several files.
std::string placesLine(const TestAttempts &t)
{
    std::string line;
    for (const auto &[word, record] : {std::pair{"первая", t.first}, {"последняя", t.latest}, {"лучшая", t.best}})
        if (record)
            line += (line.empty() ? "" : "; ") + std::string(word) + " — " + attemptPlace(*record);
    return line;
}

} // namespace

void printGradebook(std::ostream &out, const Report &report, bool wide)
{
    const Gradebook &book = report.gradebook;
    if (book.rows.empty())
        return;
    const bool classes = report.summary.hasClasses();
    std::array<std::size_t, Columns> widths{};
    for (std::size_t c = 0; c < Columns; ++c)
        widths[c] = textWidth(Headers[c]);
    for (const GradebookRow &row : book.rows)
        for (const TestAttempts &t : row.tests) {
            const std::vector<std::string> cells = cellsOf(row, t, true);
            for (std::size_t c = 0; c < Columns; ++c)
                widths[c] = std::max(widths[c], textWidth(cells[c]));
        }
    if (!wide) {
        widths[0] = std::min(widths[0], ClassWidth);
        std::size_t others = 0;
        for (std::size_t c = classes ? 0 : 2; c < Columns; ++c)
            others += (c == 1 ? 0 : widths[c]) + 2;
        widths[1] = std::min(widths[1], std::max(NarrowestName, ConsoleWidth > others ? ConsoleWidth - others : 0));
    }
    const auto print = [&](const std::vector<std::string> &cells) {
        std::string line;
        for (std::size_t c = classes ? 0 : 1; c < Columns; ++c) {
            const std::string cell = cutTo(cells[c], widths[c]);
            line += padded(cell, widths[c], c == 3) + "  ";
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    };
    const auto note = [&](const std::string &text) {
        out << (wide ? "      " + text + '\n' : wrapped("      " + text, ConsoleWidth, "        "));
    };
    out << "Журнал: попытки каждого теста, оценка и верных в первой, последней и лучшей\n"
           "(записи, которые не сходятся, не учтены)\n";
    print({Headers, Headers + Columns});
    for (const GradebookRow &row : book.rows) {
        bool firstOfRow = true;
        for (const TestAttempts &t : row.tests) {
            print(cellsOf(row, t, firstOfRow));
            firstOfRow = false;
            if (row.severalFiles && t.first)
                note(placesLine(t));
            for (const StudentRecord *r : t.notCounted)
                note("не учтена, не сходится: " + attemptPlace(*r));
        }
    }
    out << '\n';
}

void printClassLists(std::ostream &out, const Report &report)
{
    for (const ClassListCheck &check : report.classLists) {
        out << classListHeading(check) << '\n';
        for (const ClassListLine &line : classListLines(check))
            out << "  " << line.what << ": " << line.name << '\n';
    }
}
