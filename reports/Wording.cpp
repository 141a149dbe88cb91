/*
 * Turns analysis results that are already computed into the Russian phrases shared by the terminal
 * report and the workbook, so that a figure reads alike in both. Nothing is printed and no state
 * is kept here. A headline is put together from the class, the names and the figures line, whose
 * decimals go through figure. Notes with nothing to say come back empty, and the terminal report
 * then leaves their line out.
 */
#include "reports/Wording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A class as its figures name it, «без класса» for the files outside any class folder.
std::string classShown(const std::string &className)
{
    return className.empty() ? "без класса" : className;
}

std::string_view remarkText(RemarkKind kind)
{
    switch (kind) {
    case RemarkKind::BelowChance: return "ниже угадывания";
    case RemarkKind::TooEasy: return "слишком лёгкий";
    case RemarkKind::KeyToCheck: return "проверьте ключ";
    case RemarkKind::WeakDiscrimination: return "слабо различает";
    }
    // The switch has no default, so that a compiler can warn of a kind left out; a value outside
    // the enumeration gives an empty text.
    return {};
}

} // namespace

std::string figure(const std::optional<double> &value, char decimalMark)
{
    if (!value)
        return "—";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value + 0.0); // + 0.0: no "-0.00"
    // A small negative such as -0.001 still rounds to "-0.00" after the addition, which mends only
    // a true negative zero, so the text is compared too.
    std::string out = std::string_view(text) == "-0.00" ? "0.00" : text;
    std::replace(out.begin(), out.end(), '.', decimalMark); // snprintf's point whatever the locale
    return out;
}

std::string reliabilityNote(const VariantAnalysis &a)
{
    // The figures are dereferenced below, so both must be present by then; a KR-20 exactly at the
    // limit already counts as good enough and gets no note.
    if (!a.kr20 || *a.kr20 >= LowReliability || !a.sem)
        return {};
    char sem[16];
    std::snprintf(sem, sizeof sem, "%.1f", *a.sem);
    std::replace(std::begin(sem), std::end(sem), '.', ',');
    return "Надёжность низкая (KR-20 " + figure(a.kr20) + " ниже " + figure(LowReliability)
           + "): балл ученика точен лишь до ±" + sem + " верных ответов (SEM), так что разница в "
           + "столько верных между учениками может быть случайной.";
}

std::string figuresLine(const VariantAnalysis &a)
{
    std::string line = "средний балл " + figure(a.mean) + " из " + std::to_string(a.test->questionCount) + ", SD "
                       + figure(a.sd) + "; оценки";
    for (std::size_t g = 0; g < a.grades.size(); ++g)
        line += (g ? ", «" : " «") + a.grades[g].mark + "» " + std::to_string(a.grades[g].count);
    // Below the minimum sample both are left out, and minimumSampleNote tells the reader why.
    if (a.enoughRecords())
        line += "; KR-20 " + figure(a.kr20) + ", SEM " + figure(a.sem);
    return line;
}

std::string classOfFigures(const VariantAnalysis &a)
{
    // The flag decides, not the name: files outside any class folder have an empty class name and
    // still get a heading of their own.
    return a.ofOneClass ? "Класс " + classShown(a.className) + ": " : "";
}

std::string figuresHeadline(const VariantAnalysis &a)
{
    return classOfFigures(a) + a.testName + ", "
           + a.variantName + " — записей: " + std::to_string(a.records) + ", "
           + figuresLine(a);
}

std::string remarksText(const std::vector<RemarkKind> &remarks)
{
    std::string text;
    for (RemarkKind r : remarks)
        text += (text.empty() ? "" : "; ") + std::string(remarkText(r));
    return text;
}

std::string minimumSampleNote()
{
    return "Надёжность, дискриминация и индекс 27% — от " + std::to_string(MinimumRecordsForAnalysis)
           + " записей; пока только доли верных.";
}

std::string damageNote(const GradebookRow &row)
{
    if (!row.damage)
        return {};
    // `damages` counts the place already named, so 3 damages read as this one "и ещё мест: 2".
    return "повреждённая запись: " + row.damage->fileName + ", строка " + std::to_string(row.damage->line)
           + (row.damages > 1 ? " и ещё мест: " + std::to_string(row.damages - 1) : "") + " — не учтена, см. проблемы";
}

std::string attemptPlace(const StudentRecord &record)
{
    return record.file().fileName + ", запись " + std::to_string(record.number());
}

std::string_view studentLabel(std::string_view student)
{
    // A name that is empty or all blanks gets the label. Otherwise the result is a view of the
    // caller's own text, which must outlive it.
    return student.find_first_not_of(' ') == std::string::npos ? "(без имени)" : student;
}

namespace {

// Whether every test of the gradebook fails with «2», as the built-in ones do.
bool failsWithTwo(const Gradebook &gradebook)
{
    // True for a gradebook without tests as well, which then speaks of «2»; a single test with
    // another lowest mark switches the wording for the whole gradebook.
    return std::all_of(gradebook.tests.begin(), gradebook.tests.end(),
                       [](const RecordedTest *test) { return failingMarkOf(*test) == LowestBuiltInMark; });
}

} // namespace

std::string failingHeading(const Gradebook &gradebook)
{
    return std::string("Получили ") + (failsWithTwo(gradebook) ? "«2»" : "низшую оценку теста")
           + " (по лучшей попытке: больше всего верных, самая ранняя из таких)";
}

std::string failingListHeading(const FailingList &list)
{
    // The mark is named only where it is not «2», since the section's heading may then say no more
    // than "низшую оценку теста".
    return std::string(list.test->name) + (list.className.empty() ? "" : ", класс " + std::string(list.className))
           + (list.mark == LowestBuiltInMark ? "" : ", «" + std::string(list.mark) + "»") + ": "
           + std::to_string(list.students.size());
}

std::string failingAttemptText(const TestAttempts &attempts)
{
    // `best` must point to an attempt: it is dereferenced unchecked.
    return std::to_string(attempts.best->rightCount()) + " верных из "
           + std::to_string(attempts.test->questionCount) + ", попыток " + std::to_string(attempts.attempts);
}

std::string nobodyFailedText(const Gradebook &gradebook)
{
    return failsWithTwo(gradebook) ? "«2» не получил никто." : "Низшую оценку теста не получил никто.";
}

std::vector<std::string> comparisonHeaders(const MarkCounts &marks)
{
    // The order is a contract with writeFigures, which puts the shares from column 3 on and the
    // mean grade right after the last of them.
    std::vector<std::string> headers = {"Класс", "Записей", "Верных в среднем"};
    for (const MarkCount &m : marks)
        headers.push_back("«" + m.mark + "»");
    headers.emplace_back("Средняя оценка");
    return headers;
}

std::vector<std::string> markColumns(const std::vector<VariantAnalysis> &variants)
{
    // Starting from a built-in test's marks keeps their columns first, and present even when there
    // are no variants. Marks are added with a count of 0 because only their names are used.
    MarkCounts marks = marksOf(builtInRecordedTests()[0]);
    for (const VariantAnalysis &a : variants)
        for (const MarkCount &m : a.grades)
            addMark(marks, m.mark, 0);
    std::vector<std::string> columns;
    for (const MarkCount &m : marks)
        columns.push_back(m.mark);
    return columns;
}

std::string comparedClass(const ClassResults &results)
{
    // The whole school is tested first, so its row never goes by a class name.
    return results.wholeSchool ? "Все классы" : classShown(results.className);
}

std::string comparisonHeading(const TestComparison &comparison)
{
    return "Сравнение классов: " + comparison.testName + " (вопросов " + std::to_string(comparison.test->questionCount)
           + ", варианты вместе)";
}

std::string percentText(double share)
{
    // Rounds to the nearest whole, halves away from zero: 0.125 becomes 12.5 and then "13 %".
    // Rounded shares of one class may therefore not add up to 100.
    return std::to_string(std::lround(share * 100)) + " %";
}
