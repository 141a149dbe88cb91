#pragma once
// Threads kept for a whole job that is shared out in rounds: each round's
// items are worked on by every thread and the caller's, and the round ends
// when all are done, so that a round of small files starts no thread.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerThreads
{
public:
    // Up to `count` threads in all, the caller's among them, started as the
    // rounds' items need them; fewer where no more can be started, none
    // beyond the caller's where none can.
    explicit WorkerThreads(unsigned count);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

    // One a core: a school's folder is read and laid out on all of them.
    static unsigned usefulCount();

    // Calls work(0) to work(count - 1), each once, and returns when all are
    // done; the caller's thread does `alongside` first while the others start.
    void run(std::size_t count, const std::function<void(std::size_t)> &work,
             const std::function<void()> &alongside = {});

    // Calls work(first, end) for [0, count) in ranges of `rangeSize`, side
    // by side: items too small to be taken one at a time.
    void runInRanges(std::size_t count, std::size_t rangeSize,
                     const std::function<void(std::size_t first, std::size_t end)> &work,
                     const std::function<void()> &alongside = {});

private:
    void startHelpersFor(std::size_t items);
    void helperLoop(std::uint64_t seen); // the last round it need not work on
    void takeItems();

    std::mutex m_mutex;
    std::condition_variable m_roundStarted, m_roundEnded;
    const std::function<void(std::size_t)> *m_work = nullptr;
    std::size_t m_count = 0;
    std::size_t m_next = 0;     // the next item to take
    std::size_t m_working = 0;  // threads still at this round's items
    std::uint64_t m_round = 0;
    bool m_stopping = false;
    unsigned m_most = 1;           // threads in all, the caller's among them
    bool m_noMoreHelpers = false;  // the system would start no more
    std::vector<std::thread> m_helpers;
};
