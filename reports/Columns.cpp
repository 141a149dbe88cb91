#include "reports/Columns.h"

namespace {

using Out = std::string;
using Record = StudentRecord;

const Column Columns[] = {
    {"Ученик", Align::Left, [](Out &out, const Record &r) { out += studentLabel(r.student()); }},
    {"Файл", Align::Left, [](Out &out, const Record &r) { out += r.file->fileName; }, Output::Csv | Output::Xlsx},
    {"Запись", Align::Right, [](Out &out, const Record &r) { out += std::to_string(r.number); }},
    {"Тест", Align::Left, [](Out &out, const Record &r) { out += r.testName(); }},
    {"Вариант", Align::Left, [](Out &out, const Record &r) { out += r.variantName; }},
    {"Неправильных", Align::Right, [](Out &out, const Record &r) { out += std::to_string(r.wrongCount); }},
    {"Правильных", Align::Right, [](Out &out, const Record &r) { out += std::to_string(r.rightCount); }},
    {"Оценка", Align::Left, [](Out &out, const Record &r) { out += r.grade; }},
    {"Ответы", Align::Left, [](Out &out, const Record &r) { appendMarks(out, r.marks); },
     Output::Text | Output::Html | Output::Xlsx, true},
    {"Проверка", Align::Left, [](Out &out, const Record &r) { out += r.faults.empty() ? "сходится" : "НЕ СХОДИТСЯ"; },
     Output::Text | Output::Html},
    // A spreadsheet filters on a plain yes or no.
    {"Сходится", Align::Left, [](Out &out, const Record &r) { out += r.faults.empty() ? "да" : "нет"; },
     Output::Csv | Output::Xlsx},
};

} // namespace

std::span<const Column> recordColumns()
{
    return Columns;
}

std::string cellText(const Column &column, const StudentRecord &record)
{
    std::string text;
    column.append(text, record);
    return text;
}
