#pragma once
// Small helpers the benchmarks share: order statistics, and running a
// program as a whole process with its output and peak memory.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

inline double median(const std::vector<double> &values)
{
    return percentile(values, 50);
}

inline long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct ProcessRun
{
    long long startNs = 0; // just before exec
    long long endNs = 0;   // once reaped
    std::string output;    // what it printed
    long peakKiB = 0;      // its largest resident set
    int status = -1;
};

// Runs `argv` with standard output read back, or written to `outputFile`
// when one is named, and other output dropped.
inline ProcessRun runProcess(const std::vector<std::string> &argv, const std::string &outputFile = {})
{
    ProcessRun run;
    int out[2];
    if (::pipe(out) != 0)
        return run;
    // The child stamps the start here, just before exec, on the same clock.
    void *shared = ::mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return run;
    auto *startStamp = static_cast<long long *>(shared);
    const pid_t child = ::fork();
    if (child == 0) {
        const int file = outputFile.empty() ? -1 : ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file >= 0 ? file : out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        if (!std::freopen("/dev/null", "w", stderr))
            ::_exit(127);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        *startStamp = monotonicNs();
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    static char buffer[1 << 16];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    rusage usage{};
    ::wait4(child, &run.status, 0, &usage);
    run.endNs = monotonicNs();
    run.startNs = *startStamp;
    ::munmap(shared, sizeof(long long));
    run.peakKiB = usage.ru_maxrss;
    return run;
}

inline const char *verdict(bool met)
{
    return met ? "met" : "NOT MET";
}

} // namespace bench
