#pragma once
// The system calls with which the append takes its lock and writes on a
// POSIX system, gathered so that a test can fail one of them the way a share
// without locks or a full disk does. They are the system's own unless a test
// replaced them.

#include <cstddef>
#include <functional>
#include <sys/types.h>

struct PosixFileCalls
{
    std::function<int(int fd)> lockWholeFile; // a write lock at once, or -1 and errno
    std::function<ssize_t(int fd, const void *bytes, std::size_t size)> write;
    std::function<int(int fd)> fsync;
};

// The calls the append makes, for this whole program.
PosixFileCalls &posixFileCalls();

// The system's own calls.
PosixFileCalls systemFileCalls();
