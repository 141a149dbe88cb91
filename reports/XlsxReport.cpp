// The summary as one spreadsheet workbook: the gradebook, who got a «2»,
// the records with a 0/1 column a question, each test and variant's figures
// with the classes side by side, the questions' figures and the class
// lists, each sheet with its header row frozen, its columns sized to their
// texts and the questions to look at coloured by how much their remark matters. Counts, grades, shares and
// times are numbers and dates a spreadsheet computes with.
#include "reports/Reports.h"

#include "reports/ClassListLines.h"
#include "reports/Columns.h"
#include "reports/SilencedStderr.h"
#include "reports/Wording.h"
#include "text/Utf8.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/Students.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr double MaxColumnWidth = 60;
constexpr std::size_t MaxCellCharacters = 32767; // a spreadsheet cell holds no more

// What became of the cells written.
struct Outcome
{
    bool allWritten = true;
    std::size_t cutCells = 0;
};

// Writes rows of cells in order, numbers as numbers, and sizes the columns.
// A text longer than a cell holds is cut, ending in "…". A cell that cannot
// be written, such as a row past a sheet's last, clears `allWritten`.
class Sheet
{
public:
    Sheet(lxw_workbook *book, const char *name, const std::vector<std::string> &headers, lxw_format *bold,
          Outcome &outcome)
        : m_sheet(workbook_add_worksheet(book, name)), m_widths(headers.size(), 6), m_outcome(outcome)
    {
        for (std::size_t c = 0; c < headers.size(); ++c)
            text(0, c, headers[c], bold);
        worksheet_freeze_panes(m_sheet, 1, 0);
    }
    ~Sheet()
    {
        for (std::size_t c = 0; c < m_widths.size(); ++c)
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), std::min(m_widths[c], MaxColumnWidth), nullptr);
    }
    void text(std::size_t row, std::size_t column, const std::string &value, lxw_format *format = nullptr)
    {
        if (characterCount(value) > MaxCellCharacters) {
            ++m_outcome.cutCells;
            text(row, column, std::string(firstCharacters(value, MaxCellCharacters - 1)) + "…", format);
            return;
        }
        written(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), value.c_str(), format));
        fit(column, value);
    }
    void number(std::size_t row, std::size_t column, double value, lxw_format *format = nullptr)
    {
        written(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, format));
        fit(column, "0.00");
    }
    void figure(std::size_t row, std::size_t column, const std::optional<double> &value, lxw_format *format)
    {
        if (value)
            number(row, column, *value, format);
    }
    void dateTime(std::size_t row, std::size_t column, const std::tm &time, lxw_format *format)
    {
        lxw_datetime value = {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, 0};
        written(worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &value, format));
        fit(column, "01.01.2000 00:00");
    }

private:
    void written(lxw_error error) { m_outcome.allWritten &= error == LXW_NO_ERROR; }
    void fit(std::size_t column, const std::string &value)
    {
        m_widths[column] = std::max(m_widths[column], static_cast<double>(characterCount(value)) + 2);
    }

    lxw_worksheet *m_sheet;
    std::vector<double> m_widths;
    Outcome &m_outcome;
};

// The workbook's formats, made once. A remark's fill says how much it
// matters: a key to check stands out in red, an answer below chance in
// orange, the rest in the pale yellow of every other flag.
struct Formats
{
    explicit Formats(lxw_workbook *book)
        : bold(workbook_add_format(book)), decimals(workbook_add_format(book)), flagged(workbook_add_format(book)),
          doubtful(workbook_add_format(book)), keyToCheck(workbook_add_format(book)), dateTime(workbook_add_format(book)),
          percent(workbook_add_format(book))
    {
        format_set_bold(bold);
        format_set_num_format(decimals, "0.00");
        format_set_bg_color(flagged, 0xFFF0C0);
        format_set_bg_color(doubtful, 0xFFC890);
        format_set_bg_color(keyToCheck, 0xFF8080);
        format_set_bold(keyToCheck);
        format_set_font_color(keyToCheck, 0x800000);
        format_set_num_format(dateTime, "dd.mm.yyyy hh:mm");
        format_set_num_format(percent, "0%");
    }
    lxw_format *remarkFill(RemarkSeverity severity) const
    {
        switch (severity) {
        case RemarkSeverity::None: return nullptr;
        case RemarkSeverity::Mild: return flagged;
        case RemarkSeverity::Doubtful: return doubtful;
        case RemarkSeverity::KeyToCheck: return keyToCheck;
        }
        return flagged;
    }

    lxw_format *bold;
    lxw_format *decimals;
    lxw_format *flagged;
    lxw_format *doubtful;
    lxw_format *keyToCheck;
    lxw_format *dateTime;
    lxw_format *percent;
};

template <class AnyColumn, class Columns>
std::vector<std::string> headersOf(const Columns &columns)
{
    std::vector<std::string> headers;
    for (const AnyColumn &column : columns)
        if (shownIn(column, Output::Xlsx))
            headers.emplace_back(column.header);
    return headers;
}

// The whole text as an integer, or none.
std::optional<int> integerIn(const std::string &text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The records, then one column a question: 1 for right, 0 for wrong, empty
// past the test's last question; last, when the record's file was written.
void writeRecords(lxw_workbook *book, const Formats &formats, const Summary &summary, Outcome &outcome)
{
    std::vector<const Column *> columns;
    for (const Column &column : recordColumns(summary.hasClasses()))
        if (shownIn(column, Output::Xlsx))
            columns.push_back(&column);
    std::vector<std::string> headers = headersOf<Column>(recordColumns(summary.hasClasses()));
    const int questions = questionColumnCount(summary);
    for (int k = 1; k <= questions; ++k)
        headers.push_back("В" + std::to_string(k));
    headers.emplace_back("Файл записан");
    Sheet records(book, "Записи", headers, formats.bold, outcome);
    for (std::size_t r = 0; r < summary.records.size(); ++r) {
        const StudentRecord &record = summary.records[r];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string value = cellText(*columns[c], record);
            const std::optional<int> integer = integerIn(value);
            if (columns[c]->align == Align::Right)
                records.number(r + 1, c, std::stod(value));
            else if (columns[c]->numeric && integer)
                records.number(r + 1, c, *integer);
            else
                records.text(r + 1, c, value);
        }
        for (int k = 1; k <= record.marks().questionCount(); ++k)
            records.number(r + 1, columns.size() + k - 1, record.marks().right(k) ? 1 : 0);
        records.dateTime(r + 1, columns.size() + std::size_t(questions), writtenTime(record), formats.dateTime);
    }
}

// A row a test and variant: its records, the mean right count and its SD,
// how many got each grade, and where the records suffice the reliability.
void writeFigures(lxw_workbook *book, const Formats &formats, const Report &report, Outcome &outcome)
{
    std::vector<std::string> headers = {"Тест", "Вариант", "Вопросов", "Записей", "Средний балл", "SD"};
    const std::vector<std::string> marks = markColumns(report.variants);
    for (const std::string &mark : marks)
        headers.push_back("«" + mark + "»");
    headers.insert(headers.end(), {"KR-20", "SEM"});
    Sheet figures(book, "Сводка", headers, formats.bold, outcome);
    std::size_t row = 1;
    for (const VariantAnalysis &a : report.variants) {
        figures.text(row, 0, a.testName);
        figures.text(row, 1, a.variantName);
        figures.number(row, 2, a.test->questionCount);
        figures.number(row, 3, a.records);
        figures.number(row, 4, a.mean, formats.decimals);
        figures.figure(row, 5, a.sd, formats.decimals);
        for (std::size_t column = 0; column < marks.size(); ++column) {
            const auto found = std::find_if(a.grades.begin(), a.grades.end(),
                                            [&](const MarkCount &m) { return m.mark == marks[column]; });
            figures.number(row, 6 + column, found == a.grades.end() ? 0 : static_cast<double>(found->count));
        }
        if (a.enoughRecords()) {
            figures.figure(row, 6 + marks.size(), a.kr20, formats.decimals);
            figures.figure(row, 7 + marks.size(), a.sem, formats.decimals);
        }
        ++row;
    }
    // Below, each test's classes side by side, after a blank row.
    for (const TestComparison &comparison : report.comparisons) {
        figures.text(++row, 0, comparisonHeading(comparison), formats.bold);
        const std::vector<std::string> headers = comparisonHeaders(comparison.school.grades);
        for (std::size_t c = 0; c < headers.size(); ++c)
            figures.text(row + 1, c, headers[c], formats.bold);
        row += 2;
        for (const ClassResults *r : comparison.rows()) {
            figures.text(row, 0, comparedClass(*r));
            figures.number(row, 1, static_cast<double>(r->records));
            figures.number(row, 2, r->meanRight(), formats.decimals);
            for (std::size_t g = 0; g < r->grades.size(); ++g)
                figures.number(row, 3 + g, r->gradeShare(g), formats.percent);
            figures.figure(row, 3 + r->grades.size(), r->meanGrade(), formats.decimals);
            ++row;
        }
    }
}

// Who got a «2», by test and class: the attempt that counts is the best.
void writeFailing(lxw_workbook *book, const Formats &formats, const Report &report, Outcome &outcome)
{
    if (report.gradebook.rows.empty())
        return;
    Sheet sheet(book, "Получили «2»", {"Тест", "Класс", "Ученик", "Верных", "Вопросов", "Попыток"}, formats.bold, outcome);
    std::size_t row = 1;
    if (report.failing.empty())
        sheet.text(row, 0, nobodyFailedText(report.gradebook));
    for (const FailingList &list : report.failing)
        for (const FailingStudent &s : list.students) {
            sheet.text(row, 0, std::string(list.test->name));
            sheet.text(row, 1, std::string(list.className));
            sheet.text(row, 2, std::string(s.row->name()));
            sheet.number(row, 3, s.attempts->best->rightCount());
            sheet.number(row, 4, list.test->questionCount);
            sheet.number(row++, 5, static_cast<double>(s.attempts->attempts));
        }
}

void writeQuestions(lxw_workbook *book, const Formats &formats, const Report &report, Outcome &outcome)
{
    const bool ownTest = std::any_of(report.variants.begin(), report.variants.end(),
                                     [](const VariantAnalysis &a) { return !a.test->builtIn(); });
    const std::vector<const ItemColumn *> columns = itemColumnsIn(Output::Xlsx, ownTest);
    std::vector<std::string> headers;
    for (const ItemColumn *column : columns)
        headers.emplace_back(column->header);
    Sheet questions(book, "Вопросы", headers, formats.bold, outcome);
    std::size_t row = 1;
    for (const VariantAnalysis &a : report.variants)
        for (const QuestionFigures &q : a.questions) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const ItemColumn &column = *columns[c];
                if (column.number)
                    questions.figure(row, c, column.number(a, q), column.decimals ? formats.decimals : nullptr);
                else
                    questions.text(row, c, column.text(a, q),
                                   column.flagged ? formats.remarkFill(q.severity) : nullptr);
            }
            ++row;
        }
}

// One row a student and test: attempts, then grade and right count of the
// first, latest and best consistent attempt, with where each is when the
// student's records come from several files.
void writeGradebook(lxw_workbook *book, const Formats &formats, const Report &report, Outcome &outcome)
{
    const std::vector<const GradebookColumn *> columns = gradebookColumns(Output::Xlsx);
    std::vector<std::string> headers;
    for (const GradebookColumn *column : columns)
        headers.emplace_back(column->header);
    Sheet sheet(book, "Журнал", headers, formats.bold, outcome);
    std::size_t row = 1;
    for (const GradebookRow &student : report.gradebook.rows)
        for (const TestAttempts &t : student.tests) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const StudentRecord *r = columns[c]->attempt ? t.*columns[c]->attempt : nullptr;
                switch (columns[c]->cell) {
                case GradebookCell::Class: sheet.text(row, c, std::string(student.className())); break;
                case GradebookCell::Name: sheet.text(row, c, std::string(student.name())); break;
                case GradebookCell::Test: sheet.text(row, c, std::string(t.test->name)); break;
                case GradebookCell::Attempts: sheet.number(row, c, static_cast<double>(t.attempts)); break;
                case GradebookCell::Grade:
                    if (r) { // a number as a number; an own test's mark may be a word («зачёт»)
                        const std::string grade(r->grade());
                        if (!grade.empty() && std::all_of(grade.begin(), grade.end(), [](char d) { return d >= '0' && d <= '9'; }))
                            sheet.number(row, c, std::stod(grade));
                        else
                            sheet.text(row, c, grade);
                    }
                    break;
                case GradebookCell::RightCount:
                    if (r)
                        sheet.number(row, c, r->rightCount());
                    break;
                case GradebookCell::Places:
                    if (student.sharedFile)
                        sheet.text(row, c,
                                   otherNamesNote(*student.sharedFile)
                                       + (student.severalFiles ? "; " + attemptPlaces(t) : ""),
                                   formats.flagged);
                    else if (student.severalFiles)
                        sheet.text(row, c, attemptPlaces(t));
                    break;
                case GradebookCell::NotCounted:
                    sheet.text(row, c, notCountedPlaces(student, t),
                               t.notCounted.empty() && !student.damage ? nullptr : formats.flagged);
                    break;
                }
            }
            ++row;
        }
}

void writeClassLists(lxw_workbook *book, const Formats &formats, const Report &report, Outcome &outcome)
{
    if (report.classLists.empty())
        return;
    Sheet sheet(book, "Списки классов", {"Класс", "Ученик", "Что не так"}, formats.bold, outcome);
    std::size_t row = 1;
    const auto put = [&](const std::string &className, const std::string &name, const std::string &what) {
        sheet.text(row, 0, className);
        sheet.text(row, 1, name);
        sheet.text(row++, 2, what, formats.flagged);
    };
    for (const ClassListCheck &check : report.classLists)
        for (const ClassListLine &line : classListLines(check))
            put(check.className, line.name, classListWhat(line));
}

} // namespace

bool writeXlsx(const std::string &path, const Report &report, std::size_t *cutCells)
{
    if (report.summary.records.size() >= LXW_ROW_MAX) // a sheet's rows, the header's among them
        return false;
    const SilencedStderr quiet; // the caller says what failed, in Russian
    // Rows go out as they are written: a school's records fit in little memory.
    lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_FALSE};
    lxw_workbook *book = workbook_new_opt(path.c_str(), &options);
    if (!book)
        return false;
    const Formats formats(book);
    Outcome outcome;
    writeGradebook(book, formats, report, outcome);
    writeFailing(book, formats, report, outcome);
    writeRecords(book, formats, report.summary, outcome);
    writeFigures(book, formats, report, outcome);
    writeQuestions(book, formats, report, outcome);
    writeClassLists(book, formats, report, outcome);
    if (cutCells)
        *cutCells = outcome.cutCells;
    return workbook_close(book) == LXW_NO_ERROR && outcome.allWritten;
}
