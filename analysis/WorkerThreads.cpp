#include "analysis/WorkerThreads.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr unsigned MaxThreads = 64; // more would wait on the memory rather than on the cores

} // namespace

unsigned WorkerThreads::usefulCount()
{
    return std::clamp(std::thread::hardware_concurrency(), 1U, MaxThreads);
}

WorkerThreads::WorkerThreads(unsigned count) : m_most(count)
{
}

// Started when a round first has items for them, so that a class's few
// files start none; each works from the round it is started for.
void WorkerThreads::startHelpersFor(std::size_t items)
{
    try {
        while (!m_noMoreHelpers && m_helpers.size() + 1 < std::min<std::size_t>(items, m_most))
            m_helpers.emplace_back(&WorkerThreads::helperLoop, this, m_round);
    } catch (const std::system_error &) { // the threads there are do the rest
        m_noMoreHelpers = true;
    }
}

WorkerThreads::~WorkerThreads()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_roundStarted.notify_all();
    for (std::thread &helper : m_helpers)
        helper.join();
}

void WorkerThreads::run(std::size_t count, const std::function<void(std::size_t)> &work,
                        const std::function<void()> &alongside)
{
    startHelpersFor(count);
    {
        const std::lock_guard lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_next = 0;
        m_working = m_helpers.size() + 1;
        ++m_round;
    }
    m_roundStarted.notify_all();
    if (alongside)
        alongside();
    takeItems();
    std::unique_lock lock(m_mutex);
    m_roundEnded.wait(lock, [this] { return m_working == 0; });
    m_work = nullptr;
}

void WorkerThreads::runInRanges(std::size_t count, std::size_t rangeSize,
                                const std::function<void(std::size_t, std::size_t)> &work,
                                const std::function<void()> &alongside)
{
    run(
        (count + rangeSize - 1) / rangeSize,
        [&](std::size_t range) { work(range * rangeSize, std::min(count, (range + 1) * rangeSize)); }, alongside);
}

// Items one at a time, under the lock only while one is taken.
void WorkerThreads::takeItems()
{
    std::unique_lock lock(m_mutex);
    while (m_next < m_count) {
        const std::size_t item = m_next++;
        lock.unlock();
        (*m_work)(item);
        lock.lock();
    }
    if (--m_working == 0)
        m_roundEnded.notify_all();
}

void WorkerThreads::helperLoop(std::uint64_t seen)
{
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_roundStarted.wait(lock, [&] { return m_stopping || m_round != seen; });
            if (m_stopping)
                return;
            seen = m_round;
        }
        takeItems();
    }
}
