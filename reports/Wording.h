#pragma once
// The words every output says the figures and the records in: the figures
// line of a test and variant, its notes, the remarks on a question, where
// an attempt is, and the name a file of no name is shown under.

#include "analysis/ClassComparison.h"
#include "analysis/FailingGrades.h"
#include "analysis/Gradebook.h"
#include "analysis/ItemAnalysis.h"
#include "analysis/Summary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A figure with two decimals, or "—" when there is none: with the decimal
// comma, as a Russian report reads, or with the `decimalMark` given.
std::string figure(const std::optional<double> &value, char decimalMark = ',');

// "средний балл 6,46 из 10, SD 1,71; оценки «5» 1, «4» 9, «3» 3, «2» 0",
// then "; KR-20 0,41, SEM 1,32" where the records suffice.
std::string figuresLine(const VariantAnalysis &analysis);
// "Класс 8А: " before the figures of one class; empty for every class's.
std::string classOfFigures(const VariantAnalysis &analysis);
// "Класс 8А: test10, Вариант 1 — записей: 12, " and the figures line; the
// class only where the figures are of one.
std::string figuresHeadline(const VariantAnalysis &analysis);
// Where KR-20 is below 0.5: how far the SEM makes a student's count uncertain;
// empty otherwise.
std::string reliabilityNote(const VariantAnalysis &analysis);
// A question's remarks as every output says them, "ниже угадывания;
// проверьте ключ"; empty when none.
std::string remarksText(const std::vector<RemarkKind> &remarks);
// What the figures wait for below the minimum sample.
std::string minimumSampleNote();

// Where an attempt is: "Иванов.txt, запись 3" (the record's number counts
// every record of its file, broken ones too).
std::string attemptPlace(const StudentRecord &record);

// A row's attempt that could not be read, cut off or damaged:
// "повреждённая запись: 8А/Петров.txt, строка 14 — не учтена, см. проблемы";
// empty for a row with none.
std::string damageNote(const GradebookRow &row);

std::string_view studentLabel(std::string_view student); // a name for the anonymous file

// "Получили «2» (по лучшей попытке: больше всего верных, самая ранняя из таких)";
// "низшую оценку теста" for «2» where an own test's lowest mark is another.
std::string failingHeading(const Gradebook &gradebook);
// "test10, класс 8А: 2", or "test10: 2" outside any class folder; an own
// test's lowest mark, where not «2», after the class: "Зачёт, класс 8А, «незачёт»: 2".
std::string failingListHeading(const FailingList &list);
// "3 верных из 10, попыток 2": the attempt that counts.
std::string failingAttemptText(const TestAttempts &attempts);
// What the section says where nobody got a «2» (or the lowest mark).
std::string nobodyFailedText(const Gradebook &gradebook);

// The comparison's columns, for every output: the class, its records, the
// mean right count, the share of each of the test's marks («5» to «2» for
// the built-in tests) and the mean grade.
std::vector<std::string> comparisonHeaders(const MarkCounts &marks);
// The columns of the marks in a table of several tests: «5» to «2», then
// every other mark of `variants` as met.
std::vector<std::string> markColumns(const std::vector<VariantAnalysis> &variants);
// A comparison's row by its class: the folder's name, «без класса» for the
// files outside any, «Все классы» for the whole school.
std::string comparedClass(const ClassResults &results);
// "Сравнение классов: test10 (вопросов 10, варианты вместе)"
std::string comparisonHeading(const TestComparison &comparison);
// "25 %": a share as a whole percentage.
std::string percentText(double share);
