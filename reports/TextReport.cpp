#include "reports/Reports.h"

#include "reports/Columns.h"
#include "text/Utf8.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/Students.h"

#include <algorithm>

namespace {

// A cell wider than this is cut, ending in "…": one long line in a file must
// not widen every row of a school's table.
constexpr std::size_t MaxCellCharacters = 120;

// Columns are counted in characters, not bytes.
std::size_t width(std::string_view utf8)
{
    return characterCount(utf8);
}

std::string padded(const std::string &text, std::size_t to, bool right = false)
{
    const std::string fill(to > width(text) ? to - width(text) : 0, ' ');
    return right ? fill + text : text + fill;
}

// The cell cut to the widest a cell is shown; gives its width.
std::size_t cutToWidth(std::string &cell)
{
    const std::size_t characters = width(cell);
    if (characters <= MaxCellCharacters)
        return characters;
    cell.resize(firstCharacters(cell, MaxCellCharacters - 1).size());
    cell += "…";
    return MaxCellCharacters;
}

std::string bar(int part, int whole, int cells = 10)
{
    const int filled = whole ? (part * cells + whole / 2) / whole : 0;
    std::string out;
    for (int i = 0; i < cells; ++i)
        out += i < filled ? "█" : "░";
    return out;
}

} // namespace

// Two passes over the records, widths first, so that no copy of the whole
// table is kept; the cell and the line reuse their room.
void printTable(std::ostream &out, const Report &report)
{
    const Summary &summary = report.summary;
    std::vector<const Column *> columns;
    for (const Column &column : recordColumns())
        if (shownIn(column, Output::Text))
            columns.push_back(&column);
    std::vector<std::size_t> widths;
    for (const Column *column : columns)
        widths.push_back(width(column->header));
    std::string cell;
    for (const StudentRecord &r : summary.records)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cell.clear();
            columns[c]->append(cell, r);
            widths[c] = std::max(widths[c], cutToWidth(cell));
        }
    std::string line;
    const auto print = [&](auto cellOf) {
        line.clear();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cell.clear();
            cellOf(*columns[c]);
            const std::size_t fill = widths[c] - cutToWidth(cell);
            if (columns[c]->align == Align::Right)
                line.append(fill, ' ').append(cell);
            else
                line.append(cell).append(fill, ' ');
            line += "  ";
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        line += '\n';
        out << line;
    };
    print([&](const Column &column) { cell = column.header; });
    for (const StudentRecord &r : summary.records)
        print([&](const Column &column) { column.append(cell, r); });
    out << "Записей: " << summary.records.size() << ", файлов: " << summary.files.size() << '\n';
    for (const StudentRecord &r : summary.records)
        for (const std::string &fault : r.faults())
            out << "  " << studentLabel(r.student()) << ", запись " << r.number() << ": " << fault << '\n';
}

// The test and variant's figures on one line, then its questions hardest first.
void printQuestionResults(std::ostream &out, const Report &report)
{
    for (const VariantAnalysis &a : report.variants) {
        out << '\n' << a.testName << ", " << a.test->variant(a.variant).name << " — записей: " << a.records << ", "
            << figuresLine(a) << '\n';
        if (!a.enoughRecords())
            out << "  " << minimumSampleNote() << '\n';
        const std::string records = std::to_string(a.records);
        const std::size_t digits = std::max<std::size_t>(3, records.size());
        out << "  Вопрос  " << padded("Верно", 2 * digits + 5) << padded("Доля", 5, true)
            << "  Дискр.  Инд.27%  (самые трудные вопросы первыми)\n";
        for (const QuestionFigures &q : hardestFirst(a))
            out << "  " << padded(std::to_string(q.question), 6, true) << "  "
                << padded(std::to_string(q.right), digits, true) << " из " << padded(records, digits) << ' '
                << padded(figure(q.facility), 5, true) << "  " << padded(figure(q.discrimination), 6, true) << "  "
                << padded(figure(q.upperLower), 7, true) << "  " << bar(q.right, a.records) << "  " << q.heading
                << (q.remark.empty() ? "" : "  — " + q.remark) << '\n';
    }
}

void printStudents(std::ostream &out, const Report &report)
{
    const ClassView &view = report.students;
    out << "\nУченики (в записи нет даты: время — последняя запись в файл ученика)\n";
    for (const StudentRuns &student : view.students) {
        const auto run = [&](std::size_t i) {
            const StudentRecord &r = *student.runs[i];
            return std::to_string(r.number()) + " (" + std::string(r.testName()) + ", " + std::to_string(r.rightCount())
                   + " верных, «" + std::string(r.grade()) + "»)";
        };
        out << "  " << student.name << ": записей " << student.runs.size() << ", последняя — " << run(student.latest)
            << ", лучшая — " << run(student.best) << ", файл записан " << writtenText(*student.runs[student.latest])
            << '\n';
    }
    for (const auto &[a, b] : view.maybeSame)
        out << "  «" << a << "» и «" << b << "»: возможно, один ученик\n";
    if (!view.withoutRecord.empty() || !view.offRoster.empty()) {
        out << "По списку класса: нет записей — " << view.withoutRecord.size() << ", записей не из списка — "
            << view.offRoster.size() << '\n';
        for (const std::string &name : view.withoutRecord)
            out << "  нет записей: " << name << '\n';
        for (const std::string &name : view.offRoster)
            out << "  нет в списке: " << name << '\n';
    }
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
