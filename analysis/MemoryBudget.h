#pragma once
// The memory that files read side by side may take at once. A file takes
// its share before its bytes are read and gives it back once they are
// parsed, waiting meanwhile while others hold the rest: so that many large
// files read on many cores cannot together take more than the budget.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>

class MemoryBudget
{
public:
    explicit MemoryBudget(std::uintmax_t bytes) : m_whole(bytes), m_free(bytes) {}
    MemoryBudget(const MemoryBudget &) = delete;
    MemoryBudget &operator=(const MemoryBudget &) = delete;

    // Memory taken, given back when it goes.
    class Share
    {
    public:
        Share() = default;
        Share(Share &&other) noexcept
            : m_budget(std::exchange(other.m_budget, nullptr)), m_bytes(std::exchange(other.m_bytes, 0))
        {
        }
        Share &operator=(Share &&other) noexcept;
        ~Share();

    private:
        friend class MemoryBudget;
        Share(MemoryBudget *budget, std::uintmax_t bytes) : m_budget(budget), m_bytes(bytes) {}

        MemoryBudget *m_budget = nullptr;
        std::uintmax_t m_bytes = 0;
    };

    // Waits until `bytes` are free; more than the whole budget waits for
    // all of it.
    Share take(std::uintmax_t bytes);

private:
    void giveBack(std::uintmax_t bytes);

    const std::uintmax_t m_whole;
    std::uintmax_t m_free;
    std::mutex m_mutex;
    std::condition_variable m_givenBack;
};
