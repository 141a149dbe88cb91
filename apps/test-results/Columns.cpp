/*
 * One ordered table describes a record's columns for the reports: heading, alignment, and a
 * function that turns a StudentRecord into the cell's text. Code that lays out a table walks
 * recordColumns() and picks its columns with shownIn(), so headings and cells come from the same
 * entries.
 */
#include "Columns.h"

namespace {

// Table order is display order. The two entries on faults have no output in common, so no report
// shows both.
const Column Columns[] = {
    {"Ученик", Align::Left, [](const StudentRecord &r) { return studentLabel(r.student); }},
    {"Файл", Align::Left, [](const StudentRecord &r) { return r.fileName; }, Output::Csv | Output::Xlsx},
    {"Запись", Align::Right, [](const StudentRecord &r) { return std::to_string(r.number); }},
    {"Тест", Align::Left, [](const StudentRecord &r) { return r.testName; }},
    {"Вариант", Align::Left, [](const StudentRecord &r) { return r.record.variantName; }},
    {"Неправильных", Align::Right, [](const StudentRecord &r) { return std::to_string(r.record.wrongCount); }},
    {"Правильных", Align::Right, [](const StudentRecord &r) { return std::to_string(r.record.rightCount); }},
    {"Оценка", Align::Left, [](const StudentRecord &r) { return r.record.grade; }},
    {"Ответы", Align::Left, [](const StudentRecord &r) { return marksText(r.record); },
     Output::Text | Output::Html | Output::Xlsx, true},
    {"Проверка", Align::Left,
     [](const StudentRecord &r) { return std::string(r.faults.empty() ? "сходится" : "НЕ СХОДИТСЯ"); },
     Output::Text | Output::Html},
    // A spreadsheet filters on a plain yes or no.
    {"Сходится", Align::Left, [](const StudentRecord &r) { return std::string(r.faults.empty() ? "да" : "нет"); },
     Output::Csv | Output::Xlsx},
};

} // namespace

std::span<const Column> recordColumns()
{
    // The span views a static array and owns nothing.
    return Columns;
}
