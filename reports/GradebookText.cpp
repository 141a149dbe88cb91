// The gradebook and the class lists on the terminal, within 80 columns.
#include "reports/Reports.h"

#include "reports/ClassListLines.h"
#include "reports/RowChunks.h"
#include "reports/TextLayout.h"
#include "reports/Wording.h"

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
    return {std::string(firstOfRow ? row.className() : ""), std::string(firstOfRow ? row.name() : ""), std::string(t.test->name),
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

// Its rows are laid out on every core, as the records' table is.
void printGradebook(std::ostream &out, const Report &report, bool wide)
{
    const Gradebook &book = report.gradebook;
    if (book.rows.empty())
        return;
    const bool classes = report.summary.hasClasses();
    using Widths = std::array<std::size_t, Columns>;
    Widths widths{};
    for (std::size_t c = 0; c < Columns; ++c)
        widths[c] = textWidth(Headers[c]);
    RowChunks chunks(book.rows.size(), RowChunks::WideRowsPerChunk);
    widths = chunks.widest(widths, [&](std::size_t first, std::size_t end, Widths &wider) {
        for (std::size_t i = first; i < end; ++i)
            for (const TestAttempts &t : book.rows[i].tests) {
                const std::vector<std::string> cells = cellsOf(book.rows[i], t, true);
                for (std::size_t c = 0; c < Columns; ++c)
                    wider[c] = std::max(wider[c], textWidth(cells[c]));
            }
    });
    if (!wide) {
        widths[0] = std::min(widths[0], ClassWidth);
        std::size_t others = 0;
        for (std::size_t c = classes ? 0 : 2; c < Columns; ++c)
            others += (c == 1 ? 0 : widths[c]) + 2;
        widths[1] = std::min(widths[1], std::max(NarrowestName, ConsoleWidth > others ? ConsoleWidth - others : 0));
    }
    const auto print = [&](std::string &text, const std::vector<std::string> &cells) {
        const std::size_t start = text.size();
        for (std::size_t c = classes ? 0 : 1; c < Columns; ++c)
            text += padded(cutTo(cells[c], widths[c]), widths[c], c == 3) + "  ";
        while (text.size() > start && text.back() == ' ')
            text.pop_back();
        text += '\n';
    };
    const auto note = [&](std::string &text, const std::string &line) {
        text += wide ? "      " + line + '\n' : wrapped("      " + line, ConsoleWidth, "        ");
    };
    std::string headers = "Журнал: попытки каждого теста, оценка и верных в первой, последней и лучшей\n"
                          "(записи, которые не сходятся, не учтены)\n";
    print(headers, {Headers, Headers + Columns});
    out << headers;
    chunks.write(out, [&](std::size_t first, std::size_t end, std::string &text) {
        for (std::size_t i = first; i < end; ++i) {
            const GradebookRow &row = book.rows[i];
            bool firstOfRow = true;
            for (const TestAttempts &t : row.tests) {
                print(text, cellsOf(row, t, firstOfRow));
                if (firstOfRow && row.sharedFile)
                    note(text, otherNamesNote(*row.sharedFile));
                firstOfRow = false;
                if (row.severalFiles && t.first)
                    note(text, placesLine(t));
                for (const StudentRecord *r : t.notCounted)
                    note(text, "не учтена, не сходится: " + attemptPlace(*r));
            }
        }
    });
    out << '\n';
}

void printClassLists(std::ostream &out, const Report &report)
{
    for (const ClassListCheck &check : report.classLists) {
        out << classListHeading(check) << '\n';
        for (const ClassListLine &line : classListLines(check))
            out << "  " << classListLineText(line) << '\n';
    }
}
