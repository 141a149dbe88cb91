/*
 * Holds the columns of the record table, the question analysis and the gradebook as constant
 * tables, with the functions that pick columns for an output and make cell text. A record or
 * question column carries the function that fills its cell, while a gradebook column names a kind
 * of cell and, where needed, the attempt to take it from. Selections keep the table's order and
 * point into it rather than copy.
 */
#include "reports/Columns.h"

#include "reports/Wording.h"

#include <algorithm>

namespace {

using Out = std::string;
using Record = StudentRecord;

constexpr unsigned Tables = Output::Csv | Output::Html | Output::Xlsx | Output::Window;

// The class column must stay first, because recordColumns leaves it out by position. Entries
// without field names rely on the member order of Column: a member inserted in the middle of it
// would shift their values.
const Column Columns[] = {
    {.header = "Класс",
     .append = [](Out &out, const Record &r) { out += r.file().className; },
     .narrowWidth = 8,
     .sameInFile = true},
    {.header = "Ученик",
     .append = [](Out &out, const Record &r) { out += studentLabel(r.student()); },
     .fillsLine = true,
     .sameInFile = true},
    {.header = "Файл",
     .append = [](Out &out, const Record &r) { out += r.file().fileName; },
     .outputs = Output::Csv | Output::Xlsx | Output::Window,
     .sameInFile = true},
    {"Запись", Align::Right, [](Out &out, const Record &r) { out += std::to_string(r.number()); }},
    {"Тест", Align::Left, [](Out &out, const Record &r) { out += r.testName(); }},
    {"Вариант", Align::Left, [](Out &out, const Record &r) { out += r.variantName(); }, Output::All, false, 10},
    {"Неправильных", Align::Right, [](Out &out, const Record &r) { out += std::to_string(r.wrongCount()); },
     Tables | Output::Wide},
    {"Правильных", Align::Right, [](Out &out, const Record &r) { out += std::to_string(r.rightCount()); }},
    {"Оценка", Align::Left, [](Out &out, const Record &r) { out += r.grade(); }, Output::All, false, 6, false, true},
    {"Ответы", Align::Left, [](Out &out, const Record &r) { appendMarks(out, r.marks()); },
     Output::Wide | Output::Html | Output::Xlsx | Output::Window, true},
    {"Проверка", Align::Left, [](Out &out, const Record &r) { out += r.faults().empty() ? "сходится" : "НЕ СХОДИТСЯ"; },
     Output::Wide | Output::Html},
    // A spreadsheet filters on a plain yes or no; so does a narrow table.
    {"Сходится", Align::Left, [](Out &out, const Record &r) { out += r.faults().empty() ? "да" : "нет"; },
     Output::Csv | Output::Xlsx | Output::Text | Output::Window},
};

} // namespace

// Columns of all outputs are in the span; the outputs mask is not applied here.
std::span<const Column> recordColumns(bool withClass)
{
    return std::span<const Column>(Columns).subspan(withClass ? 0 : 1);
}

int questionColumnCount(const Summary &summary)
{
    if (summary.records.empty())
        return MaxQuestionCount;
    int count = 0;
    // An own test counts with its real number of questions, a built-in one with MaxQuestionCount,
    // however many marks it has. Own records of 5 and 12 questions alone give 12.
    for (const StudentRecord &r : summary.records)
        count = std::max(count, r.ownTest() ? r.marks().questionCount() : MaxQuestionCount);
    return count;
}

std::string cellText(const Column &column, const StudentRecord &record)
{
    std::string text;
    // The column's function adds to what the string already holds, so it has to start empty.
    column.append(text, record);
    return text;
}

namespace {

using Variant = VariantAnalysis; // the terminal has a layout of its own for these
using Figures = QuestionFigures;

// A built-in question's text follows its ordinal; an own one's is its own
// line. Where the own test's file was not given, only its number is known.
std::string questionText(const Variant &a, const Figures &q)
{
    const std::optional<QuestionTexts> texts = a.test->questionTexts(a.variant, q.question);
    if (!texts)
        return std::string(q.heading);
    return a.test->builtIn() ? std::string(q.heading) + ": " + texts->prompt() : texts->prompt();
}

std::string rightAnswer(const Variant &a, const Figures &q)
{
    const std::optional<QuestionTexts> texts = a.test->questionTexts(a.variant, q.question);
    // rightOption counts from 1, so 1 takes the option at index 0. Where the texts are not known
    // the cell is empty.
    return texts ? texts->options.at(std::size_t(texts->rightOption - 1)) : std::string();
}


// Each entry sets either a text function or a number function and leaves the other null, so check
// which one is there before calling it.
const ItemColumn ItemColumns[] = {
    {"Тест", Output::Csv | Output::Xlsx | Output::Window, [](const Variant &a, const Figures &) { return a.testName; }},
    {"Вариант", Output::Csv | Output::Xlsx | Output::Window,
     [](const Variant &a, const Figures &) { return a.variantName; }},
    {"Вопрос", Tables, nullptr, [](const Variant &, const Figures &q) -> std::optional<double> { return q.question; }},
    {"Записей", Output::Csv | Output::Xlsx | Output::Window, nullptr,
     [](const Variant &a, const Figures &) -> std::optional<double> { return a.records; }},
    {"Верно", Output::Html, nullptr, [](const Variant &, const Figures &q) -> std::optional<double> { return q.right; }},
    {"Доля верных", Tables, nullptr,
     [](const Variant &, const Figures &q) -> std::optional<double> { return q.facility; }, true},
    {"Дискриминация", Tables, nullptr, [](const Variant &, const Figures &q) { return q.discrimination; }, true},
    {"Индекс 27%", Tables, nullptr, [](const Variant &, const Figures &q) { return q.upperLower; }, true},
    {"Замечание", Tables, [](const Variant &, const Figures &q) { return remarksText(q.remarks); }, nullptr, false, true},
    // The workbook names an own test's questions, which no sheet of the
    // tool's shows elsewhere.
    {"Текст вопроса", Output::Html, questionText, nullptr, false, false, Output::Xlsx},
    {"Верный ответ", Output::Html, rightAnswer, nullptr, false, false, Output::Xlsx},
};

} // namespace

std::span<const ItemColumn> itemColumns()
{
    return ItemColumns;
}

std::vector<const ItemColumn *> itemColumnsIn(unsigned output, bool ownTest)
{
    std::vector<const ItemColumn *> columns;
    // The last two columns reach the workbook through ownTestOutputs, and so just when ownTest is
    // set.
    for (const ItemColumn &column : ItemColumns)
        if (shownIn(column, output) || (ownTest && (column.ownTestOutputs & output) != 0))
            columns.push_back(&column);
    return columns;
}

std::string numberText(const ItemColumn &column, const std::optional<double> &value, char decimalMark)
{
    // A missing value goes to figure() even in a whole-number column, because the cast below would
    // read an empty optional. Otherwise such a column drops the fraction: question 3, held as 3.0,
    // becomes "3", and decimalMark plays no part.
    if (column.decimals || !value)
        return figure(value, decimalMark);
    return std::to_string(static_cast<long long>(*value));
}

namespace {

using Cell = GradebookCell;
constexpr unsigned Pairs = Output::Html | Output::Xlsx | Output::Window; // the right count's own column

// One kind of cell serves three columns, and the member pointer tells them apart: Cell::Grade with
// &TestAttempts::best is the best attempt's grade.
const GradebookColumn GradebookColumns[] = {
    {"Класс", Cell::Class},
    {"Ученик", Cell::Name},
    {"Тест", Cell::Test},
    {"Попыток", Cell::Attempts},
    {"Первая: оценка", Cell::Grade, &TestAttempts::first},
    {"Первая: верных", Cell::RightCount, &TestAttempts::first, Pairs},
    {"Последняя: оценка", Cell::Grade, &TestAttempts::latest},
    {"Последняя: верных", Cell::RightCount, &TestAttempts::latest, Pairs},
    {"Лучшая: оценка", Cell::Grade, &TestAttempts::best},
    {"Лучшая: верных", Cell::RightCount, &TestAttempts::best, Pairs},
    {"Где попытки", Cell::Places, nullptr, Output::Xlsx}, // the terminal and the page say it in the row
    {"Не учтены (не сходятся)", Cell::NotCounted, nullptr, Pairs},
};

} // namespace

std::vector<const GradebookColumn *> gradebookColumns(unsigned output)
{
    std::vector<const GradebookColumn *> columns;
    for (const GradebookColumn &column : GradebookColumns)
        if (shownIn(column, output))
            columns.push_back(&column);
    return columns;
}

std::string attemptPlaces(const TestAttempts &t)
{
    std::string places;
    // A null attempt is passed over, but equal ones are not merged: where one record is first,
    // latest and best, its place is named three times.
    for (const auto &[word, record] : {std::pair{"первая", t.first}, {"последняя", t.latest}, {"лучшая", t.best}})
        if (record)
            places += (places.empty() ? "" : "; ") + std::string(word) + " — " + attemptPlace(*record);
    return places;
}

std::string notCountedPlaces(const GradebookRow &row, const TestAttempts &t)
{
    std::string places;
    for (const StudentRecord *record : t.notCounted)
        places += (places.empty() ? "" : "; ") + attemptPlace(*record);
    // The damage belongs to the row, not to t, so calls for several tests of one row repeat the
    // note. Two uncounted records and damage give three parts, the damage last.
    if (row.damage)
        places += (places.empty() ? "" : "; ") + damageNote(row);
    return places;
}
