#pragma once
// Waiting for a lock another program holds, for a limited time: what both
// systems' appends share.

#include "ResultsFile.h"

#include <thread>

enum class Lock { Taken, Busy, Failed };

inline constexpr std::chrono::milliseconds LockRetryStep{50};

// Tries `tryOnce` until it gives anything but Busy, the deadline passes or
// the caller, which may repaint between tries, gives the wait up.
template <class TryOnce>
Lock lockWithDeadline(const AppendOptions &options, TryOnce tryOnce)
{
    const auto deadline = std::chrono::steady_clock::now() + options.lockDeadline;
    for (;;) {
        const Lock lock = tryOnce();
        if (lock != Lock::Busy || std::chrono::steady_clock::now() >= deadline)
            return lock;
        if (options.whileWaiting && !options.whileWaiting())
            return Lock::Busy;
        std::this_thread::sleep_for(LockRetryStep);
    }
}
