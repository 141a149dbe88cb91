#pragma once
// Waiting for a lock another program holds, for a limited time: what both
// systems' appends share.

#include "record/FailureReasons.h"
#include "record/ResultsFile.h"

#include <thread>

enum class Lock {
    Taken,
    Busy,    // another program held it past the deadline
    GivenUp, // the caller gave the wait up
    Failed,
    None,    // the file system keeps no locks
};

inline constexpr std::chrono::milliseconds LockRetryStep{50};
// How often the file is opened again when another program removed or
// replaced it while this one waited for the lock.
inline constexpr int OpenAttempts = 5;

// The error for a file another program held past the deadline: the student
// is asked to try again once it is let go.
inline ResultsFileError busyFileError(std::string text, std::string fileName)
{
    return {std::move(text), std::move(fileName), FileBusy, true};
}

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
            return Lock::GivenUp;
        std::this_thread::sleep_for(LockRetryStep);
    }
}
