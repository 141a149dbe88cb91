#pragma once
// One student's pass through a test, from the start screen to the exit.
// The window calls an operation for each user action; every operation acts
// only in the states it names and does nothing in any other; each tells
// whether it acted, so that a repeated click does nothing twice.

#include "content/TestDefinition.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class RunState { Start, Registration, VariantChoice, Answering, Report, Details, Closing };

// One 0-or-1 byte per question number; flag k is at index k - 1. The flags
// belong to question numbers, not to a variant.
using AnswerFlags = std::array<std::uint8_t, MaxQuestionCount>;

class TestRun
{
public:
    explicit TestRun(const TestDefinition &definition);

    bool begin();                                 // Start -> Registration
    bool registerStudent(std::string name);       // Registration -> VariantChoice
    bool confirmVariant(std::string_view text);   // VariantChoice -> Answering on a variant's name
    bool optionSelected(int position);            // Answering: records the shown question's answer
    bool next();                                  // Answering, k < N: k + 1
    bool check();                                 // Answering, k = N -> Report
    bool showDetails();                           // Report -> Details
    bool exit();                                  // Start, Report, Details -> Closing

    RunState state() const { return m_state; }
    const TestDefinition &definition() const { return m_definition; }
    const std::string &studentName() const { return m_studentName; }
    int chosenVariant() const { return m_variant; } // 0 before the choice
    int questionNumber() const { return m_question; }
    const Question &shownQuestion() const;
    bool onLastQuestion() const { return m_question == m_definition.questionCount(); }
    const AnswerFlags &flags() const { return m_flags; }

    // Results of the check.
    int correctCount() const { return m_correctCount; }
    int wrongCount() const { return m_definition.questionCount() - m_correctCount; }
    const std::string &correctCountText() const { return m_correctCountText; }
    std::string_view gradeMark() const { return m_gradeMark; }
    std::string_view mark(int k) const;

private:
    const TestDefinition &m_definition;
    RunState m_state = RunState::Start;
    std::string m_studentName;
    int m_variant = 0;
    int m_question = 0;
    AnswerFlags m_flags{};
    std::uint8_t m_correctCount = 0;
    std::string m_correctCountText;
    std::string_view m_gradeMark;
};
