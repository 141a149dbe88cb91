#pragma once
// One student's pass through a test, built-in or a teacher's own, from the
// start screen to the exit. The window calls an operation for each user
// action; every operation acts only in the states it names and does nothing
// in any other; each tells whether it acted, so that a repeated click does
// nothing twice.
//
// The run works over the test's outline (content/TestOutline.h); a window
// shows the texts from the test itself, in the run's order:
//   - the page shown is pageNumber(), 1 to N; the question on page p is the
//     file's question questionOnPage(p), its options top to bottom the
//     file's positions optionOrder(questionOnPage(p)); both fixed once the
//     variant is chosen, the file's own order unless the test shuffles;
//   - optionSelected(position) takes the position as shown, 1 at the top;
//   - flags(), mark(k) and the record (run/RecordLines.h) speak of the
//     file's question numbers, never of pages.
// A test of one variant has no choice: registerStudent() goes straight to
// its first page.

#include "content/TestOutline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class RunState { Start, Registration, VariantChoice, Answering, Report, Details, Closing };

// One 0-or-1 byte per question number; flag k is at index k - 1. The flags
// belong to the file's question numbers, not to a variant or a page.
using AnswerFlags = std::vector<std::uint8_t>;

class TestRun
{
public:
    explicit TestRun(const TestDefinition &definition); // a built-in test, in its own order
    // The orders of a test that shuffles come from `seed`: a fresh one for
    // each student, a given one in tests.
    explicit TestRun(TestOutline outline, std::uint32_t seed = freshSeed());

    // A seed of the system's random device and the clock.
    static std::uint32_t freshSeed();

    bool begin();                                 // Start -> Registration
    bool registerStudent(std::string name);       // Registration -> VariantChoice (-> Answering with one variant)
    bool confirmVariant(std::string_view text);   // VariantChoice -> Answering on a variant's name
    bool optionSelected(int position);            // Answering: the shown question's answer, as shown
    bool next();                                  // Answering, page p < N: p + 1
    bool check();                                 // Answering, page N -> Report
    bool showDetails();                           // Report -> Details
    bool exit();                                  // Start, Report, Details -> Closing

    RunState state() const { return m_state; }
    const TestOutline &outline() const { return m_outline; }
    int questionCount() const { return m_outline.questionCount(); }
    bool hasVariantChoice() const { return m_outline.variantCount() > 1; }
    const std::string &studentName() const { return m_studentName; }
    int chosenVariant() const { return m_variant; } // 0 before the choice
    int pageNumber() const { return m_page; }       // 0 before the first page
    bool onLastQuestion() const { return m_page == questionCount(); }

    // The run's order, from the variant's choice on (empty before).
    int questionOnPage(int page) const { return m_questionOrder.at(static_cast<std::size_t>(page - 1)); }
    const std::vector<int> &optionOrder(int question) const
    {
        return m_optionOrders.at(static_cast<std::size_t>(question - 1));
    }
    const AnswerFlags &flags() const { return m_flags; }

    // Results of the check.
    int correctCount() const { return m_correctCount; }
    int wrongCount() const { return questionCount() - m_correctCount; }
    const std::string &correctCountText() const { return m_correctCountText; }
    std::string_view gradeMark() const { return m_gradeMark; }
    std::string_view mark(int k) const; // of the file's question k

private:
    void startVariant(int position);

    TestOutline m_outline;
    std::uint32_t m_seed;
    RunState m_state = RunState::Start;
    std::string m_studentName;
    int m_variant = 0;
    int m_page = 0;
    std::vector<int> m_questionOrder;            // page p shows question m_questionOrder[p - 1]
    std::vector<std::vector<int>> m_optionOrders; // of question k, its file positions as shown
    AnswerFlags m_flags;
    int m_correctCount = 0;
    std::string m_correctCountText;
    std::string m_gradeMark;
};
