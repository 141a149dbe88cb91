#pragma once
// The lines one checked run leaves in the student's results file, in order:
// the variant's name, the wrong and right counts, the grade, two empty lines,
// the marks caption and one line per question number.

#include <string>
#include <string_view>
#include <vector>

class TestRun;

using ResultReport = std::vector<std::string>;

namespace ReportFormat {
inline constexpr std::string_view WrongCountCaption = "Неправильных ответов: ";
inline constexpr std::string_view RightCountCaption = "Правильных ответов: ";
inline constexpr std::string_view GradeCaption = "Оценка: ";
inline constexpr std::string_view MarksCaption = "Отчет о вопросах (правильно \"+\"/неправильно \"-\"):";
inline constexpr int HeaderLines = 7; // lines before the first question's line

constexpr int lineCount(int questionCount) { return HeaderLines + questionCount; }
} // namespace ReportFormat

// The report of a checked run; empty before the check.
ResultReport buildReport(const TestRun &run);
