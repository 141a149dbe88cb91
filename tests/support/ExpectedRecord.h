#pragma once
// A record's bytes written out from its captions and encoded by the
// reference encoder, owing nothing to the programs' own writer.

#include "support/Cp1251Reference.h"
#include "content/TestDefinition.h"

#include <algorithm>
#include <string>
#include <vector>

// marks[k - 1]: question k counted right.
inline std::string expectedRecord(int variant, const std::vector<bool> &marks, std::string_view grade)
{
    const auto right = std::count(marks.begin(), marks.end(), true);
    std::string text = "Вариант " + std::to_string(variant) + "\r\n"
                       + "Неправильных ответов: " + std::to_string(marks.size() - right) + "\r\n"
                       + "Правильных ответов: " + std::to_string(right) + "\r\n"
                       + "Оценка: " + std::string(grade) + "\r\n\r\n\r\n"
                       + "Отчет о вопросах (правильно \"+\"/неправильно \"-\"):\r\n";
    for (std::size_t k = 1; k <= marks.size(); ++k)
        text += std::string(QuestionOrdinals.at(k - 1).recordPrefix) + (marks[k - 1] ? "+" : "-") + "\r\n";
    return referenceCp1251(text);
}

// A teacher's own test's record: its title and fingerprint first, and its
// question lines numbered with digits.
inline std::string expectedOwnRecord(std::string_view title, std::string_view fingerprint,
                                     std::string_view variantName, const std::vector<bool> &marks,
                                     std::string_view grade)
{
    const auto right = std::count(marks.begin(), marks.end(), true);
    std::string text = "Тест: " + std::string(title) + "\r\n" + "Отпечаток: " + std::string(fingerprint) + "\r\n"
                       + std::string(variantName) + "\r\n"
                       + "Неправильных ответов: " + std::to_string(marks.size() - right) + "\r\n"
                       + "Правильных ответов: " + std::to_string(right) + "\r\n"
                       + "Оценка: " + std::string(grade) + "\r\n\r\n\r\n"
                       + "Отчет о вопросах (правильно \"+\"/неправильно \"-\"):\r\n";
    for (std::size_t k = 1; k <= marks.size(); ++k)
        text += "Вопрос " + std::to_string(k) + ": " + (marks[k - 1] ? "+" : "-") + "\r\n";
    return referenceCp1251(text);
}
