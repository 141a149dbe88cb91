#include "TestRun.h"

TestRun::TestRun(const TestDefinition &definition) : m_definition(definition) {}

void TestRun::begin()
{
    if (m_state == RunState::Start)
        m_state = RunState::Registration;
}

void TestRun::registerStudent(std::string name)
{
    if (m_state != RunState::Registration)
        return;
    m_studentName = std::move(name);
    m_state = RunState::VariantChoice;
}

void TestRun::confirmVariant(std::string_view text)
{
    if (m_state != RunState::VariantChoice)
        return;
    if (const auto position = m_definition.variantNamed(text)) {
        m_variant = *position;
        m_question = 1;
        m_state = RunState::Answering;
    }
}

// A question counts as right when the option selected on its page is the
// correct one, so a changed answer replaces the earlier one.
void TestRun::optionSelected(int position)
{
    if (m_state != RunState::Answering)
        return;
    m_flags[m_question - 1] = position == shownQuestion().correctPosition ? 1 : 0;
}

void TestRun::next()
{
    if (m_state == RunState::Answering && !onLastQuestion())
        ++m_question;
}

void TestRun::check()
{
    if (m_state != RunState::Answering || !onLastQuestion())
        return;
    std::uint8_t sum = 0;
    for (int k = 1; k <= m_definition.questionCount(); ++k)
        sum = static_cast<std::uint8_t>(sum + m_flags[k - 1]);
    m_correctCount = sum;
    m_correctCountText = std::to_string(m_correctCount);
    m_gradeMark = m_definition.gradeFor(m_correctCount);
    m_state = RunState::Report;
}

void TestRun::showDetails()
{
    if (m_state == RunState::Report)
        m_state = RunState::Details;
}

void TestRun::exit()
{
    if (m_state == RunState::Start || m_state == RunState::Report || m_state == RunState::Details)
        m_state = RunState::Closing;
}

const Question &TestRun::shownQuestion() const
{
    return m_definition.variant(m_variant).question(m_question);
}

std::string_view TestRun::mark(int k) const
{
    return m_flags.at(k - 1) ? RightMark : WrongMark;
}
