#pragma once
// Item analysis of each test and variant, as assessment software gives it:
// the spread of the right counts, the reliability (KR-20) with its standard
// error of measurement, and for each question its share right, how well it
// tells stronger runs from weaker ones, and what a teacher should look at.

#include "analysis/Summary.h"
#include "analysis/TestMarks.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Below this many records only the shares right are shown: the other
// figures would say more about chance than about the questions.
inline constexpr int MinimumRecordsForAnalysis = 10;
// Below this KR-20 a student's count is only as exact as the SEM says.
inline constexpr double LowReliability = 0.5;

// How much a remark matters: a key to check makes every grade of the
// variant doubtful; an answer below chance may be a wrong key or a trap;
// the others only say the question could be better.
enum class RemarkSeverity { None, Mild, Doubtful, KeyToCheck };

// What a teacher should look at in a question; the outputs say each in
// words (reports/Wording.h).
enum class RemarkKind { BelowChance, TooEasy, KeyToCheck, WeakDiscrimination };

RemarkSeverity severityOf(RemarkKind kind);

struct QuestionFigures
{
    int question = 0;
    std::string_view heading; // «Двенадцатый вопрос»: the number's ordinal, as the details screen says it
    int right = 0;
    double facility = 0;                  // share of the runs that got it right
    std::optional<double> discrimination; // corrected item-rest correlation
    std::optional<double> upperLower;     // share right among the top 27 % minus the bottom 27 %, ties at a cut shared
    std::vector<RemarkKind> remarks;      // what to look at, in the order the outputs say it
    RemarkSeverity severity = RemarkSeverity::None; // of its gravest remark
    // How many options it offers: one of them picked at random is right once
    // in that many; 0 where that is not known.
    int options = OptionCount;
};

struct VariantAnalysis
{
    const RecordedTest *test = nullptr;
    std::string testName;
    int variant = 0;         // from 1; 0 for an own test's variant whose file was not given
    std::string variantName; // as the test, or else its records, name it
    int records = 0;
    double mean = 0;
    std::optional<double> sd;       // with n - 1; none for a single record
    MarkCounts grades{};            // how many got each of the test's marks, best first
    std::optional<double> kr20;     // none below the minimum or when every run scored alike
    std::optional<double> sem;
    std::vector<QuestionFigures> questions; // in question order
    std::vector<int> runsByRightCount{};    // how many runs got 0, 1, … up to every question right
    std::string className{}; // whose records: a class folder's name, empty outside any
    bool ofOneClass = false; // of one class's records, not of every class's

    bool enoughRecords() const { return records >= MinimumRecordsForAnalysis; }
};

// The sound runs of one test and variant, counted by right count: how many
// got each, and of those how many got each question right.
class VariantCounts
{
public:
    explicit VariantCounts(int questions = 0) : m_questions(questions), m_runsWith(std::size_t(questions) + 1) {}

    void add(const StudentRecord &record);
    VariantCounts &operator+=(const VariantCounts &other);

    int questions() const { return m_questions; }
    std::int64_t runsWith(int total) const { return m_runsWith[std::size_t(total)]; }
    // Of the runs with `total` right, how many got question k (from 0) right.
    std::int64_t rightWith(int total, int k) const
    {
        const std::vector<std::int64_t> &rights = m_rightWith[std::size_t(total)];
        return rights.empty() ? 0 : rights[std::size_t(k)];
    }
    const std::vector<std::int64_t> &allRunsWith() const { return m_runsWith; }
    const MarkCounts &grades() const { return m_grades; } // in the order first met

private:
    int m_questions = 0;
    std::vector<std::int64_t> m_runsWith; // [right count]
    // [right count][question - 1]; a right count no run had keeps no row,
    // so that a class's counts of a long test stay small.
    std::vector<std::vector<std::int64_t>> m_rightWith = std::vector<std::vector<std::int64_t>>(m_runsWith.size());
    MarkCounts m_grades{};
};

// The counts every figure follows from, kept per test and variant over
// their sound records: how many runs got each right count, and of those how
// many got each question right. The counts of two groups of records add up
// to those of both, so a school's are its classes' put together, and the
// order of the records changes no figure.
class ItemCounts
{
public:
    void add(const StudentRecord &record); // one with faults, or of no test, is not counted
    ItemCounts &operator+=(const ItemCounts &other);

    // The figures of each test and variant with a record, in the tests'
    // order, marked as of `className`.
    std::vector<VariantAnalysis> analyses(const std::string &className = {}) const;

private:
    // A variant is its test's number, or for an own test whose file was not
    // given, the name its records give it.
    struct Variant
    {
        const RecordedTest *test = nullptr;
        int variant = 0;
        std::string name;
        VariantCounts counts;
    };

    Variant &variantOf(const RecordedTest &test, int variant, std::string_view name);

    std::vector<Variant> m_variants;
};

// What a teacher should look at in a question of `records` runs, by the
// remarks' thresholds.
std::vector<RemarkKind> remarksFor(const QuestionFigures &question, int records);

// The questions hardest first: fewest right, then by number.
std::vector<QuestionFigures> hardestFirst(const VariantAnalysis &analysis);

