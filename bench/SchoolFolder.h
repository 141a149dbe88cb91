#pragma once
// A school's results folder for the benchmarks, as a teacher collects it:
// a folder a school, in it a folder a class of 250 student files; records
// of both tests in both variants with varied answers; retakes, some of
// them in a second file whose name differs in case only; the same names in
// every class; and now and then a hand-edited grade that does not agree.

#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace bench {

inline constexpr int ClassSize = 250;
inline constexpr int RetakeFiles = 5;       // of each class: a second file of one of its students
inline constexpr int HandEditedEvery = 1009; // records

inline constexpr std::array<std::string_view, 25> Surnames = {
    "Иванов", "Смирнов", "Кузнецов", "Попов", "Васильев", "Петров", "Соколов", "Михайлов", "Новиков",
    "Фёдоров", "Морозов", "Волков", "Алексеев", "Лебедев", "Семёнов", "Егоров", "Павлов", "Козлов",
    "Степанов", "Николаев", "Орлов", "Андреев", "Макаров", "Никитин", "Захаров"};
inline constexpr std::array<std::string_view, 10> FirstNames = {
    "Иван", "Пётр", "Алексей", "Дмитрий", "Артём", "Максим", "Егор", "Богдан", "Юрий", "Олег"};
inline constexpr std::array<std::string_view, 28> ClassNames = {
    "5А", "5Б", "5В", "5Г", "6А", "6Б", "6В", "6Г", "7А", "7Б", "7В", "7Г", "8А", "8Б",
    "8В", "8Г", "9А", "9Б", "9В", "9Г", "10А", "10Б", "10В", "10Г", "11А", "11Б", "11В", "11Г"};

// The record numbered `seed` of the school: about 3 in 5 questions right.
inline ResultRecord schoolRecord(unsigned seed)
{
    const TestDefinition &test = seed % 3 ? Test20 : Test10;
    ResultRecord record{std::string(test.variant(1 + seed % 2).name), 0, 0, {}, {}, {}, {}};
    for (unsigned k = 1; k <= static_cast<unsigned>(test.questionCount()); ++k)
        record.marks.push_back((seed * 2654435761U ^ k * 40503U) % 5 < 3);
    for (const bool right : record.marks)
        ++(right ? record.rightCount : record.wrongCount);
    record.grade = test.gradeFor(record.rightCount);
    if (seed % HandEditedEvery == HandEditedEvery - 1)
        record.grade = record.grade == "5" ? "4" : "5";
    return record;
}

// The name all in lower case: "иванов иван" for "Иванов Иван".
inline std::string lowerCaseName(std::string_view surname, std::string_view firstName)
{
    std::string name = std::string(surname) + " " + std::string(firstName);
    for (std::size_t i = 0; i + 1 < name.size(); ++i) { // the first letters are two-byte Cyrillic capitals
        const auto lead = static_cast<unsigned char>(name[i]), trail = static_cast<unsigned char>(name[i + 1]);
        if (lead == 0xD0 && trail >= 0x90 && trail <= 0x9F) // А to П
            name[i + 1] = static_cast<char>(trail + 0x20);
        else if (lead == 0xD0 && trail >= 0xA0 && trail <= 0xAF) // Р to Я
            name.replace(i, 2, {'\xD1', static_cast<char>(trail - 0x20)});
    }
    return name;
}

// `files` student files of `recordsPerFile` records each under `root`.
inline void generateSchool(const std::filesystem::path &root, int files, int recordsPerFile)
{
    unsigned seed = 0;
    for (int file = 0; file < files; ++file) {
        const int classIndex = file / ClassSize, inClass = file % ClassSize;
        const std::filesystem::path folder =
            root / ("Школа " + std::to_string(1 + classIndex / int(ClassNames.size())))
            / std::string(ClassNames[classIndex % ClassNames.size()]);
        if (inClass == 0)
            std::filesystem::create_directories(folder);
        const int student = inClass < ClassSize - RetakeFiles ? inClass : inClass - (ClassSize - RetakeFiles);
        const std::string_view surname = Surnames[student % Surnames.size()];
        const std::string_view firstName = FirstNames[student / Surnames.size()];
        const std::string name = student == inClass ? std::string(surname) + " " + std::string(firstName)
                                                    : lowerCaseName(surname, firstName);
        std::string bytes;
        for (int i = 0; i < recordsPerFile; ++i)
            bytes += encodeRecord(recordLinesOf(schoolRecord(seed++)));
        std::FILE *out = std::fopen((folder / (name + ".txt")).c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
            std::perror("school folder");
            std::exit(1);
        }
    }
    ::sync(); // written out now rather than while the runs are timed
}

} // namespace bench
