// The gradebook and the class lists on the terminal, within 80 columns.
#include "reports/Reports.h"

#include "reports/ClassListLines.h"
#include "reports/Columns.h"
#include "reports/RowChunks.h"
#include "reports/TextLayout.h"
#include "reports/Wording.h"

#include <algorithm>

namespace {

constexpr std::size_t ClassWidth = 8;
// The name keeps this much even when the other columns leave less, at the price of a line longer
// than the console.
constexpr std::size_t NarrowestName = 10;

// "«4» 17": the grade and the right count.
std::string attemptCell(const StudentRecord *record)
{
    return record ? "«" + std::string(record->grade()) + "» " + std::to_string(record->rightCount()) : "—";
}

// The class and the name are blank on a student's second and later tests. Any other kind of column
// falls to the default, which goes through column.attempt, so a column shown in Text beyond these
// four kinds must have its attempt set.
std::string cellOf(const GradebookColumn &column, const GradebookRow &row, const TestAttempts &t, bool firstOfRow)
{
    switch (column.cell) {
    case GradebookCell::Class: return std::string(firstOfRow ? row.className() : "");
    case GradebookCell::Name: return std::string(firstOfRow ? row.name() : "");
    case GradebookCell::Test: return std::string(t.test->name);
    case GradebookCell::Attempts: return std::to_string(t.attempts);
    default: return attemptCell(t.*column.attempt);
    }
}

} // namespace

// Its rows are laid out on every core, as the records' table is.
void printGradebook(std::ostream &out, const Report &report, bool wide)
{
    const Gradebook &book = report.gradebook;
    if (book.rows.empty())
        return;
    // Without classes the class column stays in the lists of columns, cells and widths and is
    // merely skipped when printing, so index 1 is the name in both cases.
    const bool classes = report.summary.hasClasses();
    // The class and the name first; an attempt's grade and right count share one cell.
    const std::vector<const GradebookColumn *> columns = gradebookColumns(Output::Text);
    const std::size_t count = columns.size();
    const auto cellsOf = [&](const GradebookRow &row, const TestAttempts &t, bool firstOfRow) {
        std::vector<std::string> cells;
        for (const GradebookColumn *column : columns)
            cells.push_back(cellOf(*column, row, t, firstOfRow));
        return cells;
    };
    std::vector<std::string> headers;
    // A header without a colon comes back whole from attemptHeader(), so plain columns go through
    // the same call.
    for (const GradebookColumn *column : columns)
        headers.emplace_back(column->attemptHeader());
    std::vector<std::size_t> widths;
    for (const std::string &header : headers)
        widths.push_back(textWidth(header));
    RowChunks chunks(book.rows.size(), RowChunks::WideRowsPerChunk);
    widths = chunks.widest(widths, [&](std::size_t first, std::size_t end, std::vector<std::size_t> &wider) {
        for (std::size_t i = first; i < end; ++i)
            for (const TestAttempts &t : book.rows[i].tests) {
                // Measured as the first line of a row, so that the class and the name count; on
                // later lines they would be blank.
                const std::vector<std::string> cells = cellsOf(book.rows[i], t, true);
                for (std::size_t c = 0; c < count; ++c)
                    wider[c] = std::max(wider[c], textWidth(cells[c]));
            }
    });
    if (!wide) { // the class cut, the name given what the other columns leave
        widths[0] = std::min(widths[0], ClassWidth);
        // Sums the other columns and the gaps of two after them. If they take 56 of 80, the name
        // gets at most 24; if they take 75, it gets 10, not 5. The comparison before the
        // subtraction keeps the unsigned difference from wrapping round. Without classes the sum
        // starts at 2 and leaves out the name's own gap, which the trailing gap trimmed by print
        // makes up for.
        std::size_t others = 0;
        for (std::size_t c = classes ? 0 : 2; c < count; ++c)
            others += (c == 1 ? 0 : widths[c]) + 2;
        widths[1] = std::min(widths[1], std::max(NarrowestName, ConsoleWidth > others ? ConsoleWidth - others : 0));
    }
    const auto print = [&](std::string &text, const std::vector<std::string> &cells) {
        // The text already holds earlier lines, so the trimming below must stop where this line
        // began.
        const std::size_t start = text.size();
        for (std::size_t c = classes ? 0 : 1; c < count; ++c) {
            // A name wider than its column is not cut like the other cells but handed over whole
            // with the column's width.
            if (!wide && c == 1 && textWidth(cells[c]) > widths[c]) { // a long name read whole
                appendOnItsLine(text, cells[c], widths[c]);
                continue;
            }
            text += padded(cutTo(cells[c], widths[c]), widths[c], columns[c]->cell == GradebookCell::Attempts) + "  ";
        }
        while (text.size() > start && text.back() == ' ')
            text.pop_back();
        text += '\n';
    };
    const auto note = [&](std::string &text, const std::string &line) {
        text += wide ? "      " + line + '\n' : wrapped("      " + line, ConsoleWidth, "        ");
    };
    // print appends, so the column headers join the title in the same string and line up with the
    // rows by the same widths.
    std::string heading = "Журнал: попытки каждого теста, оценка и верных в первой, последней и лучшей\n"
                          "(записи, которые не сходятся, не учтены)\n";
    print(heading, headers);
    out << heading;
    chunks.write(out, [&](std::size_t first, std::size_t end, std::string &text) {
        for (std::size_t i = first; i < end; ++i) {
            const GradebookRow &row = book.rows[i];
            // The class, the name and the notes about the whole student belong to the first test's
            // line only; the notes on attempts follow each test.
            bool firstOfRow = true;
            for (const TestAttempts &t : row.tests) {
                print(text, cellsOf(row, t, firstOfRow));
                if (firstOfRow && row.sharedFile)
                    note(text, otherNamesNote(*row.sharedFile));
                if (firstOfRow && row.damage)
                    note(text, damageNote(row));
                firstOfRow = false;
                // With no first attempt there is nothing to place, and a student with a single
                // file needs no file named.
                if (row.severalFiles && t.first)
                    note(text, attemptPlaces(t));
                for (const StudentRecord *r : t.notCounted)
                    note(text, "не учтена, не сходится: " + attemptPlace(*r));
            }
        }
    });
    for (const std::string &line : book.notes)
        out << (wide ? line + '\n' : wrapped(line, ConsoleWidth, "  "));
    out << '\n';
}

// Does not depend on the gradebook having rows, and the lines are printed at full length.
void printClassLists(std::ostream &out, const Report &report)
{
    for (const ClassListCheck &check : report.classLists) {
        out << classListHeading(check) << '\n';
        for (const ClassListLine &line : classListLines(check))
            out << "  " << classListLineText(line) << '\n';
    }
}
