#pragma once
// The words every output says the figures and the records in: the figures
// line of a test and variant, its notes, where an attempt is, and the name
// a file of no name is shown under.

#include "analysis/ItemAnalysis.h"
#include "analysis/Summary.h"

#include <optional>
#include <string>
#include <string_view>

// A figure with two decimals, or "—" when there is none: with the decimal
// comma, as a Russian report reads, or with the `decimalMark` given.
std::string figure(const std::optional<double> &value, char decimalMark = ',');

// "средний балл 6,46 из 10, SD 1,71; оценки «5» 1, «4» 9, «3» 3, «2» 0",
// then "; KR-20 0,41, SEM 1,32" where the records suffice.
std::string figuresLine(const VariantAnalysis &analysis);
// "Класс 8А: test10, Вариант 1 — записей: 12, " and the figures line; the
// class only where the figures are of one.
std::string figuresHeadline(const VariantAnalysis &analysis);
// Where KR-20 is below 0.5: how far the SEM makes a student's count uncertain;
// empty otherwise.
std::string reliabilityNote(const VariantAnalysis &analysis);
// What the figures wait for below the minimum sample.
std::string minimumSampleNote();

// Where an attempt is: "Иванов.txt, запись 3" (the record's number counts
// every record of its file, broken ones too).
std::string attemptPlace(const StudentRecord &record);

std::string_view studentLabel(const std::string &student); // a name for the anonymous file
