#pragma once
// The lines one checked run leaves in the student's results file, in order:
// the variant's name, the wrong and right counts, the grade, two empty lines,
// the marks caption and one line per question number. A teacher's own test
// puts two lines first, its title and its fingerprint, and numbers its
// question lines with digits («Вопрос 7: +»), since it may have 200. The
// same definition writes the lines and reads them back.

#include <string>
#include <string_view>
#include <vector>

using RecordLines = std::vector<std::string>;

// The facts of one record.
struct ResultRecord
{
    std::string variantName;
    int wrongCount = 0;
    int rightCount = 0;
    std::string grade;
    std::vector<bool> marks; // question k counted right at marks[k - 1]
    std::string testTitle;       // a teacher's own test; empty for the built-in tests
    std::string testFingerprint; // of that test's questions: 16 lowercase hexadecimal digits

    int questionCount() const { return static_cast<int>(marks.size()); }
    bool ownTest() const { return !testTitle.empty(); }
    bool operator==(const ResultRecord &) const = default;
};

namespace RecordLayout {
inline constexpr std::string_view WrongCountCaption = "Неправильных ответов: ";
inline constexpr std::string_view RightCountCaption = "Правильных ответов: ";
inline constexpr std::string_view GradeCaption = "Оценка: ";
inline constexpr std::string_view MarksCaption = "Отчет о вопросах (правильно \"+\"/неправильно \"-\"):";
inline constexpr int HeaderLines = 7; // lines before the first question's line

constexpr int lineCount(int questionCount) { return HeaderLines + questionCount; }

// A teacher's own test: the lines before the variant's name, and the
// question lines' prefix, followed by the question's number and ": ".
inline constexpr std::string_view TestTitleCaption = "Тест: ";
inline constexpr std::string_view FingerprintCaption = "Отпечаток: ";
inline constexpr int OwnTestLines = 2;
inline constexpr std::string_view OwnQuestionPrefix = "Вопрос ";
inline constexpr int MaxOwnQuestionCount = 200;

std::string ownQuestionPrefix(int k);
int lineCount(const ResultRecord &record);
} // namespace RecordLayout

// A question's mark: counted right, or not.
inline constexpr std::string_view RightMark = "+";
inline constexpr std::string_view WrongMark = "-";

RecordLines recordLinesOf(const ResultRecord &record);
