/*
 * Leads a run through its states, with one right-or-wrong flag for each question. An answer can be
 * changed until the run moves on, as there is no step back. The count, its text and the grade are
 * worked out together from the flags at the check and mean nothing before it.
 */
#include "run/TestRun.h"

#include "record/ResultRecord.h"

// Only a reference is kept, so the definition must outlive the run.
TestRun::TestRun(const TestDefinition &definition) : m_definition(definition) {}

bool TestRun::begin()
{
    if (m_state != RunState::Start)
        return false;
    m_state = RunState::Registration;
    return true;
}

bool TestRun::registerStudent(std::string name)
{
    if (m_state != RunState::Registration)
        return false;
    m_studentName = std::move(name);
    m_state = RunState::VariantChoice;
    return true;
}

bool TestRun::confirmVariant(std::string_view text)
{
    // An unknown name leaves the state as it was, so another can be tried.
    const auto position = m_definition.variantNamed(text);
    if (m_state != RunState::VariantChoice || !position)
        return false;
    m_variant = *position;
    m_question = 1;
    m_state = RunState::Answering;
    return true;
}

// A question counts as right when the option selected on its page is the
// correct one, so a changed answer replaces the earlier one.
bool TestRun::optionSelected(int position)
{
    if (m_state != RunState::Answering)
        return false;
    m_flags[m_question - 1] = position == shownQuestion().correctPosition ? 1 : 0;
    return true;
}

bool TestRun::next()
{
    // No answer is required: a question passed over keeps its flag at 0 and counts as wrong.
    if (m_state != RunState::Answering || onLastQuestion())
        return false;
    ++m_question;
    return true;
}

bool TestRun::check()
{
    if (m_state != RunState::Answering || !onLastQuestion())
        return false;
    std::uint8_t sum = 0;
    for (int k = 1; k <= m_definition.questionCount(); ++k)
        sum = static_cast<std::uint8_t>(sum + m_flags[k - 1]);
    m_correctCount = sum;
    m_correctCountText = std::to_string(m_correctCount);
    m_gradeMark = m_definition.gradeFor(m_correctCount);
    m_state = RunState::Report;
    return true;
}

bool TestRun::showDetails()
{
    if (m_state != RunState::Report)
        return false;
    m_state = RunState::Details;
    return true;
}

bool TestRun::exit()
{
    if (m_state != RunState::Start && m_state != RunState::Report && m_state != RunState::Details)
        return false;
    m_state = RunState::Closing;
    return true;
}

const Question &TestRun::shownQuestion() const
{
    // Needs a confirmed variant; until then both numbers are 0.
    return m_definition.variant(m_variant).question(m_question);
}

std::string_view TestRun::mark(int k) const
{
    // at() throws for a number outside the array, including k = 0.
    return m_flags.at(k - 1) ? RightMark : WrongMark;
}
