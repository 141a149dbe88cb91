#pragma once
// The settings of a teacher's test, written at the top of its GIFT file as
// comment lines that Moodle skips:
//   // school-test: название = Контрольная работа, 8 класс
//   // school-test: оценка 5 = 90%        (or a count of right answers: = 18)
//   // school-test: перемешивать = да
// The grade bands go best first, each from its threshold up to the next
// better one's; the last starts at 0.

#include "gift/MarkedText.h"
#include "gift/TeacherTest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view SettingsPrefix = "// school-test:";

class TestSettings
{
public:
    // Whether the line is a setting: "//", "school-test:", blanks before either.
    static bool isSetting(std::string_view line);

    void read(const SourceLine &line, std::vector<TestProblem> &problems);

    const std::optional<std::string> &title() const { return m_title; }
    bool shuffle() const { return m_shuffle.value_or(false); }

    // The bands in right answers of `questionCount`: the ones written, with a
    // problem for each that is out of range or order; the defaults (90%, 70%
    // and 50% for "5", "4" and "3", "2" below) when none is, those that come
    // to no answers at all left out.
    std::vector<TeacherGradeBand> gradeBands(int questionCount, std::vector<TestProblem> &problems) const;

private:
    struct Band
    {
        std::string mark;
        int threshold = 0;
        bool percent = false;
        MarkedChar where{}; // the threshold's place
    };
    void readBand(MarkedSpan mark, MarkedSpan value, std::vector<TestProblem> &problems);

    std::optional<std::string> m_title;
    std::optional<bool> m_shuffle;
    std::vector<Band> m_bands;
};
