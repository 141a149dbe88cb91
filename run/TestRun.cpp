/*
 * Moves a run through its states; an operation called in the wrong state returns false and leaves
 * the run as it was. Once the variant is known, startVariant() draws the page and option orders.
 * optionSelected() uses them to turn a shown position back into the file's numbering and keeps 1
 * or 0 in the question's flag. check() then counts the flags and sets the count and grade.
 */
#include "run/TestRun.h"

#include "record/ResultRecord.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace {

std::vector<int> firstPositions(int count)
{
    std::vector<int> positions(static_cast<std::size_t>(count));
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
}

} // namespace

TestRun::TestRun(const TestDefinition &definition) : TestRun(outlineOf(definition), 0) {}

// The flags are sized from m_outline, not from the moved-from parameter; this relies on m_outline
// being declared before m_flags.
TestRun::TestRun(TestOutline outline, std::uint32_t seed)
    : m_outline(std::move(outline)), m_seed(seed), m_flags(static_cast<std::size_t>(m_outline.questionCount()), 0)
{
}

std::uint32_t TestRun::freshSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The clock's upper 32 bits are folded in as well, since the cast alone would drop them.
    return std::random_device{}() ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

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
    // With a single variant the VariantChoice state lasts only until startVariant() sets
    // Answering.
    if (!hasVariantChoice())
        startVariant(1);
    return true;
}

bool TestRun::confirmVariant(std::string_view text)
{
    const auto position = m_outline.variantNamed(text);
    if (m_state != RunState::VariantChoice || !position)
        return false;
    startVariant(*position);
    return true;
}

// The orders are drawn once, when the variant is known: the pages in the
// file's order or shuffled, and each question's options likewise, but for
// a question whose options only make sense in their order («Верно» before
// «Неверно»).
void TestRun::startVariant(int position)
{
    m_variant = position;
    const OutlineVariant &variant = m_outline.variant(position);
    // One generator serves all the shuffles, pages first and then options in the file's question
    // order, so changing the order of these draws changes what a given seed produces.
    std::mt19937 random(m_seed);
    m_questionOrder = firstPositions(questionCount());
    if (m_outline.shuffle)
        std::shuffle(m_questionOrder.begin(), m_questionOrder.end(), random);
    m_optionOrders.clear();
    for (const OutlineQuestion &question : variant.questions) {
        std::vector<int> &order = m_optionOrders.emplace_back(firstPositions(question.optionCount));
        if (m_outline.shuffle && !question.fixedOrder)
            std::shuffle(order.begin(), order.end(), random);
    }
    m_page = 1;
    m_state = RunState::Answering;
}

// A question counts as right when the option selected on its page is the
// right one, so a changed answer replaces the earlier one.
bool TestRun::optionSelected(int position)
{
    if (m_state != RunState::Answering)
        return false;
    const int question = questionOnPage(m_page);
    const std::vector<int> &order = optionOrder(question);
    if (position < 1 || position > static_cast<int>(order.size()))
        return false;
    // With the order {3, 1, 2}, a click on the top option gives file position 3, which is right
    // only if rightPosition is 3.
    const int filePosition = order[static_cast<std::size_t>(position - 1)];
    const int right = m_outline.variant(m_variant).questions[static_cast<std::size_t>(question - 1)].rightPosition;
    m_flags[static_cast<std::size_t>(question - 1)] = filePosition == right ? 1 : 0;
    return true;
}

bool TestRun::next()
{
    if (m_state != RunState::Answering || onLastQuestion())
        return false;
    ++m_page;
    return true;
}

bool TestRun::check()
{
    if (m_state != RunState::Answering || !onLastQuestion())
        return false;
    // A question left unanswered still has its initial 0 and so counts as wrong.
    m_correctCount = static_cast<int>(std::count(m_flags.begin(), m_flags.end(), 1));
    m_correctCountText = std::to_string(m_correctCount);
    m_gradeMark = m_outline.gradeFor(m_correctCount);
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

std::string_view TestRun::mark(int k) const
{
    // For k = 0 the cast wraps to a huge index, so at() throws, as it does for k past the last
    // question.
    return m_flags.at(static_cast<std::size_t>(k - 1)) ? RightMark : WrongMark;
}
