// test-journal through a lesson over a school's folder of single-record
// files: a record arrives, the window reads the folder again and shows it,
// fifty times; then nothing changes. The window's memory after the last
// reading against that after the first, and the share of a core it takes
// while nothing changes.
//   journal-rereads-bench [FILES] [REREADS]

#include "bench/BenchStats.h"
#include "bench/GeneratedFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int Files = 100'000, Rereads = 50, IdleSeconds = 20;
constexpr double MemoryGoalTimesTheFirst = 1.2, IdleGoalPercent = 2;

} // namespace

int main(int argc, char *argv[])
{
    const int files = argc > 1 ? std::atoi(argv[1]) : Files;
    const int rereads = argc > 2 ? std::atoi(argv[2]) : Rereads;
    const fs::path root = fs::temp_directory_path() / ("journal-rereads-bench-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1); // the window keeps its folder there, not in the user's
    const fs::path school = root / "school";
    bench::generate(school, files, 1);
    const fs::path record = root / "record.txt";
    std::ofstream(record, std::ios::binary) << encodeRecord(checkedRecordLines(Test10, 1, {1, 2, 3}));
    ::setenv("JOURNAL_PROBE_APPEND", record.c_str(), 1);
    ::setenv("JOURNAL_PROBE_REREADS", std::to_string(rereads).c_str(), 1);
    ::setenv("JOURNAL_PROBE_IDLE_S", std::to_string(IdleSeconds).c_str(), 1);
    const bench::ProcessRun run = bench::runProcess({JOURNAL_REREADS_PROBE, school.string()});
    long firstKiB = 0, lastKiB = 0;
    double idlePercent = -1;
    std::istringstream(run.output) >> firstKiB >> lastKiB >> idlePercent;
    const bool memoryMet = firstKiB > 0 && double(lastKiB) <= MemoryGoalTimesTheFirst * double(firstKiB);
    const bool idleMet = idlePercent >= 0 && idlePercent < IdleGoalPercent;
    std::printf("test-journal over %d files, a record appended and shown %d times, then %d s unchanged\n", files,
                rereads, IdleSeconds);
    std::printf("  memory after the first reading %.0f MiB, after the last %.0f MiB (%.2f times; goal: at most "
                "%.1f times: %s)\n",
                double(firstKiB) / 1024, double(lastKiB) / 1024, firstKiB ? double(lastKiB) / double(firstKiB) : 0.0,
                MemoryGoalTimesTheFirst, bench::verdict(memoryMet));
    std::printf("  while unchanged: %.1f %% of a core (goal: under %.0f %%: %s)\n", idlePercent, IdleGoalPercent,
                bench::verdict(idleMet));
    fs::remove_all(root);
    return memoryMet && idleMet ? 0 : 3;
}
