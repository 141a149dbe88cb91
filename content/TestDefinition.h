#pragma once
// The read-only description of one program's test: two variants of N
// questions, five options each, the grade bands and the per-number texts.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

inline constexpr int OptionCount = 5;
inline constexpr int VariantCount = 2;
inline constexpr int MaxQuestionCount = 20;
inline constexpr std::size_t MaxPromptLines = 6;

// The lines of one prompt column, top to bottom, blanks kept.
class PromptColumn
{
public:
    constexpr PromptColumn() = default;
    constexpr PromptColumn(std::initializer_list<std::string_view> lines)
    {
        for (std::string_view line : lines)
            m_lines.at(m_count++) = line;
    }

    constexpr std::span<const std::string_view> lines() const { return {m_lines.data(), m_count}; }
    constexpr bool empty() const { return m_count == 0; }

private:
    std::array<std::string_view, MaxPromptLines> m_lines{};
    std::size_t m_count = 0;
};

struct AnswerOption
{
    constexpr AnswerOption(const char *optionText) : text(optionText) {}
    std::string_view text;
};

struct Question
{
    std::string_view heading;                      // caption of the page frame
    PromptColumn prompt;                           // the prompt, or its left column
    PromptColumn secondColumn{};                   // right column of a two-column prompt
    std::array<AnswerOption, OptionCount> options; // top to bottom
    int correctPosition = 0;                       // 1 to 5

    constexpr bool hasTwoColumns() const { return !secondColumn.empty(); }
    constexpr std::string_view optionText(int position) const { return options.at(position - 1).text; }
};

struct TestVariant
{
    std::string_view name;
    std::span<const Question> questions; // question k is questions[k - 1]

    constexpr const Question &question(int k) const { return questions[k - 1]; }
};

struct GradeBand
{
    int low = 0;  // inclusive range of correct-answer counts
    int high = 0;
    std::string_view mark;
};

// Texts that belong to a question number rather than to a question.
struct OrdinalTexts
{
    std::string_view detailsCaption; // beside the mark on the details screen
    std::string_view recordPrefix;   // begins the question's line of the record
};

extern const std::array<OrdinalTexts, MaxQuestionCount> QuestionOrdinals;

class TestDefinition
{
public:
    constexpr TestDefinition(int questionCount, std::array<TestVariant, VariantCount> variants,
                             std::array<GradeBand, 4> gradeBands)
        : m_questionCount(questionCount), m_variants(variants), m_gradeBands(gradeBands)
    {
    }

    constexpr int questionCount() const { return m_questionCount; }
    constexpr const TestVariant &variant(int position) const { return m_variants.at(position - 1); }
    constexpr std::span<const GradeBand> gradeBands() const { return m_gradeBands; }

    // The position of the variant whose name is exactly `name`: whole,
    // case-sensitive, nothing trimmed.
    constexpr std::optional<int> variantNamed(std::string_view name) const
    {
        for (int position = 1; position <= VariantCount; ++position)
            if (variant(position).name == name)
                return position;
        return std::nullopt;
    }

    // The mark of the first band, best first, that holds `count`.
    constexpr std::string_view gradeFor(int count) const
    {
        for (const GradeBand &band : m_gradeBands)
            if (band.low <= count && count <= band.high)
                return band.mark;
        return {};
    }

    std::string_view detailsCaption(int k) const { return QuestionOrdinals.at(k - 1).detailsCaption; }
    std::string_view recordPrefix(int k) const { return QuestionOrdinals.at(k - 1).recordPrefix; }

    // N questions in each variant, each with one correct position, and
    // bands that cover 0 to N without gap or overlap. Checked at compile time.
    constexpr bool isConsistent() const
    {
        if (m_questionCount < 1 || m_questionCount > MaxQuestionCount)
            return false;
        for (const TestVariant &v : m_variants) {
            if (static_cast<int>(v.questions.size()) != m_questionCount)
                return false;
            for (const Question &q : v.questions)
                if (q.correctPosition < 1 || q.correctPosition > OptionCount || q.prompt.empty())
                    return false;
        }
        for (int count = 0; count <= m_questionCount; ++count) {
            int holding = 0;
            for (const GradeBand &band : m_gradeBands)
                holding += band.low <= count && count <= band.high;
            if (holding != 1)
                return false;
        }
        return true;
    }

private:
    int m_questionCount = 0;
    std::array<TestVariant, VariantCount> m_variants;
    std::array<GradeBand, 4> m_gradeBands;
};
