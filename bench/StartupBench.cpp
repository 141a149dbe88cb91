// Start-up time (exec to the first painted frame) and peak memory of test20
// and test10 against a bare Qt window, run in turn, round after round, on a
// real X server.
//   startup-bench ROUNDS

#include "bench/BenchStats.h"

#include <cstdlib>
#include <map>

namespace {

constexpr double Goal = 1.15;

// Both vectors gain one sample a round, so back() is the current round's figure once the program
// has run.
struct Program
{
    const char *name;
    std::string path;
    std::vector<double> startMs;
    std::vector<double> peakMiB;
};

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    // The baseline must stay first: the ratios divide by programs[0], and the loops over the
    // tested programs start at 1.
    std::vector<Program> programs = {{"baseline", BENCH_DIR "/startup-baseline", {}, {}},
                                     {"test20", BENCH_DIR "/startup-test20", {}, {}},
                                     {"test10", BENCH_DIR "/startup-test10", {}, {}}};
    for (Program &p : programs) // warm the file cache once
        bench::runProcess({p.path});
    std::map<std::string, std::vector<double>> timeRatios, memoryRatios;
    for (int round = 0; round < rounds; ++round) {
        for (Program &p : programs) {
            const bench::ProcessRun run = bench::runProcess({p.path});
            // The program prints the clock reading of its first frame. With no output atoll gives
            // 0, which the check below takes as no frame painted.
            const long long frameNs = std::atoll(run.output.c_str());
            if (frameNs <= 0) {
                std::fprintf(stderr, "%s painted no frame (is there an X server?)\n", p.name);
                return 1;
            }
            p.startMs.push_back(static_cast<double>(frameNs - run.startNs) / 1e6);
            p.peakMiB.push_back(static_cast<double>(run.peakKiB) / 1024.0);
        }
        // Each ratio pairs runs of the same round, so a slow spell of the machine weighs on both
        // sides: 110 ms against 100 ms gives 1.10.
        for (std::size_t i = 1; i < programs.size(); ++i) {
            timeRatios[programs[i].name].push_back(programs[i].startMs.back() / programs[0].startMs.back());
            memoryRatios[programs[i].name].push_back(programs[i].peakMiB.back() / programs[0].peakMiB.back());
        }
    }
    std::printf("start-up, exec to first painted frame, %d rounds in turn (median [min, max])\n", rounds);
    for (const Program &p : programs)
        std::printf("  %-8s  %6.1f ms [%5.1f, %5.1f]   peak memory %5.1f MiB\n", p.name, bench::median(p.startMs),
                    bench::percentile(p.startMs, 0), bench::percentile(p.startMs, 100), bench::median(p.peakMiB));
    bool met = true;
    for (std::size_t i = 1; i < programs.size(); ++i) {
        // This is the median of the rounds' ratios, which need not equal the quotient of the two
        // medians printed above.
        const double time = bench::median(timeRatios[programs[i].name]);
        const double memory = bench::median(memoryRatios[programs[i].name]);
        std::printf("  %s / baseline: start-up %.3f (goal <= %.2f: %s), peak memory %.3f (goal <= %.2f: %s)\n",
                    programs[i].name, time, Goal, bench::verdict(time <= Goal), memory, Goal,
                    bench::verdict(memory <= Goal));
        // One miss by either program, in time or memory, makes the exit status 3; a run without a
        // frame has already returned 1.
        met = met && time <= Goal && memory <= Goal;
    }
    return met ? 0 : 3;
}
