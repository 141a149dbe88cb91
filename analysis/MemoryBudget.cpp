/*
 * Blocks a caller of take() until enough of the budget is free, then hands out a movable Share
 * that returns its bytes when destroyed or overwritten.
 */
#include "analysis/MemoryBudget.h"

#include <algorithm>

MemoryBudget::Share &MemoryBudget::Share::operator=(Share &&other) noexcept
{
    if (this != &other) {
        if (m_budget)
            m_budget->giveBack(m_bytes);
        m_budget = std::exchange(other.m_budget, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

MemoryBudget::Share::~Share()
{
    if (m_budget)
        m_budget->giveBack(m_bytes);
}

MemoryBudget::Share MemoryBudget::take(std::uintmax_t bytes)
{
    bytes = std::min(bytes, m_whole);
    std::unique_lock lock(m_mutex);
    m_givenBack.wait(lock, [&] { return m_free >= bytes; });
    m_free -= bytes;
    return {this, bytes};
}

void MemoryBudget::giveBack(std::uintmax_t bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_free += bytes;
    }
    // Waiters want different amounts: waking just one could pick a request still too large.
    m_givenBack.notify_all();
}
