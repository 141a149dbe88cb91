#include "reports/Reports.h"

#include "reports/Columns.h"
#include "reports/RowChunks.h"
#include "reports/TextLayout.h"
#include "reports/Wording.h"
#include "text/Utf8.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/Students.h"

#include <algorithm>
#include <sstream>

namespace {

// A cell wider than this is cut, ending in "…": one long line in a file must
// not widen every row of a school's table.
constexpr std::size_t MaxCellCharacters = 120;
constexpr std::size_t NarrowestFill = 8; // a name keeps this much however wide the rest

std::string bar(int part, int whole, int cells = 10)
{
    const int filled = whole ? (part * cells + whole / 2) / whole : 0;
    std::string out;
    for (int i = 0; i < cells; ++i)
        out += i < filled ? "█" : "░";
    return out;
}

// A row of the records' table laid out in its columns' widths.
struct RowLayout
{
    std::vector<const Column *> columns;
    std::vector<std::size_t> widths, limits;
    bool wrapsNames = false; // in the 80-column table

    // The cell cut to its column's limit, filled to its width, two blanks
    // after. In the 80-column table, a name wider than its column takes the
    // rest of its line, and the row goes on below, under its own columns:
    // the teacher reads the whole name, and every figure stays in place.
    void layOut(std::string &line, std::size_t c, std::string_view cell) const
    {
        const std::size_t width = textWidth(cell);
        if (width > limits[c] && columns[c]->fillsLine && wrapsNames) {
            appendOnItsLine(line, cell, widths[c]);
            return;
        }
        if (width > limits[c]) {
            layOut(line, c, cutTo(std::string(cell), limits[c])); // as wide as the limit
            return;
        }
        const std::size_t fill = widths[c] - width;
        if (columns[c]->align == Align::Right)
            line.append(fill, ' ').append(cell);
        else
            line.append(cell).append(fill, ' ');
        line += "  ";
    }

    // A line of the cells `cellOf(column, c)` gives, its last blanks gone.
    template <class CellOf>
    void append(std::string &line, CellOf cellOf) const
    {
        const std::size_t start = line.size();
        for (std::size_t c = 0; c < columns.size(); ++c)
            cellOf(*columns[c], c);
        while (line.size() > start && line.back() == ' ')
            line.pop_back();
        line += '\n';
    }
};

} // namespace

// Two passes over the records, widths first, so that no copy of the whole
// table is kept; both share the records out among the threads in chunks.
// The narrow table keeps to 80 columns: the name takes what the others leave.
void printTable(std::ostream &out, const Report &report, bool wide)
{
    const Summary &summary = report.summary;
    const unsigned output = wide ? Output::Wide : Output::Text;
    RowLayout layout;
    for (const Column &column : recordColumns(summary.hasClasses()))
        if (shownIn(column, output))
            layout.columns.push_back(&column);
    const auto limitOf = [&](const Column &column) {
        return wide || !column.narrowWidth ? MaxCellCharacters : column.narrowWidth;
    };
    std::vector<std::size_t> &widths = layout.widths, &limits = layout.limits;
    const std::vector<const Column *> &columns = layout.columns;
    for (const Column *column : columns) {
        widths.push_back(textWidth(column->header));
        limits.push_back(limitOf(*column));
    }
    RowChunks chunks(summary.records.size());
    widths = chunks.widest(widths, [&](std::size_t first, std::size_t end, std::vector<std::size_t> &wider) {
        std::string cell;
        const StudentFile *lastFile = nullptr;
        for (std::size_t i = first; i < end; ++i) {
            const StudentRecord &record = summary.records[i];
            const bool sameFile = &record.file() == lastFile;
            lastFile = &record.file();
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (!(sameFile && columns[c]->sameInFile)) {
                    cell.clear();
                    columns[c]->append(cell, record);
                    wider[c] = std::max(wider[c], std::min(textWidth(cell), limits[c]));
                }
        }
    });
    if (!wide) {
        layout.wrapsNames = true;
        std::size_t others = 0;
        for (std::size_t c = 0; c < columns.size(); ++c)
            others += columns[c]->fillsLine ? 2 : widths[c] + 2;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c]->fillsLine) {
                limits[c] = std::max(NarrowestFill, ConsoleWidth > others ? ConsoleWidth - others : 0);
                widths[c] = std::min(widths[c], limits[c]);
            }
    }
    std::string line;
    layout.append(line, [&](const Column &column, std::size_t c) { layout.layOut(line, c, column.header); });
    out << line;
    // A name on a line of its own heads all its file's records: the
    // records after the first leave the file's own cells blank under it.
    const auto nameAbove = [&](std::size_t i) {
        if (!layout.wrapsNames || i == 0 || &summary.records[i - 1].file() != &summary.records[i].file())
            return false;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c]->fillsLine)
                return textWidth(cellText(*columns[c], summary.records[i])) > limits[c];
        return false;
    };
    chunks.write(out, [&](std::size_t first, std::size_t end, std::string &text) {
        std::string cell;
        for (std::size_t i = first; i < end; ++i) {
            const bool blankFileCells = nameAbove(i);
            layout.append(text, [&](const Column &column, std::size_t c) {
                cell.clear();
                if (!(blankFileCells && column.sameInFile))
                    column.append(cell, summary.records[i]);
                layout.layOut(text, c, cell);
            });
        }
    });
    out << "Записей: " << summary.records.size() << ", файлов: " << summary.files.size() << '\n';
    for (const StudentRecord &r : summary.records)
        for (const std::string &fault : r.faults()) {
            const std::string className(r.file().className);
            const std::string text = "  " + (className.empty() ? "" : className + ", ")
                                     + std::string(studentLabel(r.student())) + ", запись "
                                     + std::to_string(r.number()) + ": " + fault;
            out << (wide ? text : cutTo(text, ConsoleWidth)) << '\n';
        }
}

namespace {

// The variant's figures, then its questions hardest first.
void printVariant(std::ostream &out, const VariantAnalysis &a, bool wide)
{
    const std::string headline = figuresHeadline(a);
    out << '\n' << (wide ? headline + '\n' : wrapped(headline, ConsoleWidth, "  "));
    for (const std::string &note : {a.enoughRecords() ? std::string() : minimumSampleNote(), reliabilityNote(a)})
        if (!note.empty())
            out << (wide ? "  " + note + '\n' : wrapped("  " + note, ConsoleWidth, "  "));
    const std::string records = std::to_string(a.records);
    const std::size_t digits = std::max<std::size_t>(3, records.size());
    out << "  Вопрос  " << padded("Верно", 2 * digits + 5) << padded("Доля", 5, true)
        << "  Дискр.  Инд.27%  (самые трудные вопросы первыми)\n";
    for (const QuestionFigures &q : hardestFirst(a)) {
        std::string line = "  " + padded(std::to_string(q.question), 6, true) + "  "
                           + padded(std::to_string(q.right), digits, true) + " из " + padded(records, digits)
                           + ' ' + padded(figure(q.facility), 5, true) + "  "
                           + padded(figure(q.discrimination), 6, true) + "  "
                           + padded(figure(q.upperLower), 7, true) + "  " + bar(q.right, a.records) + "  ";
        const std::string remark = q.remarks.empty() ? "" : "  — " + remarksText(q.remarks);
        if (wide || textWidth(line) + textWidth(q.heading) + textWidth(remark) <= ConsoleWidth)
            out << line << q.heading << remark << '\n';
        else
            out << cutTo(line + std::string(q.heading), ConsoleWidth) << '\n'
                << (remark.empty() ? "" : wrapped(std::string(10, ' ') + remark.substr(2), ConsoleWidth, "            "));
    }
}

constexpr std::size_t VariantsPerChunk = 16; // each some twenty lines

// A school has thousands of classes: their figures are laid out on every core.
void printVariants(std::ostream &out, const std::vector<VariantAnalysis> &variants, bool wide)
{
    RowChunks(variants.size(), VariantsPerChunk).write(out, [&](std::size_t first, std::size_t end, std::string &lines) {
        std::ostringstream text;
        for (std::size_t i = first; i < end; ++i)
            printVariant(text, variants[i], wide);
        lines = std::move(text).str();
    });
}

} // namespace

// The test and variant's figures on one line, then its questions hardest
// first; then the same per class, where there are classes.
void printQuestionResults(std::ostream &out, const Report &report, bool wide)
{
    if (report.firstAttempts)
        out << "\nПоказатели по первым попыткам учеников (--first-attempts)\n";
    printVariants(out, report.variants, wide);
    printVariants(out, report.classVariants, wide);
}

// The names that may be one student's, and the class lists held against
// the gradebook; the gradebook itself shows each student's attempts.
void printStudents(std::ostream &out, const Report &report)
{
    for (const MaybeSame &pair : report.students.maybeSame)
        out << "  " << (pair.className.empty() ? "" : std::string(pair.className) + ": ") << "«" << pair.first
            << "» и «" << pair.second << "»: возможно, один ученик\n";
    printClassLists(out, report);
}

void printProblems(std::ostream &out, const Summary &summary)
{
    for (const FileProblem &p : summary.problems) {
        out << "test-results: " << p.fileName;
        if (p.line > 0)
            out << ':' << p.line;
        out << ": " << p.text << '\n';
    }
}
