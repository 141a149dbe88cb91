// test-results over folders of generated records, 10 records a student
// file, timed as a whole process.
//   results-scaling-bench RUNS

#include "bench/BenchStats.h"
#include "bench/GeneratedFolder.h"
#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr double GoalSeconds = 1.0;

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    // The process id keeps the folders of two benchmarks running at once apart.
    const fs::path root = fs::temp_directory_path() / ("results-scaling-bench-" + std::to_string(::getpid()));
    std::printf("test-results, whole process, median of %d runs\n", runs);
    double tenThousandSeconds = 0;
    bool met = true;
    // 10,000 has to come first: its median is the divisor for the ratio printed in every pass.
    // Time that grows in step with the records shows as about 1, 2 and 4 times, with the
    // microseconds a record staying level.
    for (const int records : {10000, 20000, 40000}) {
        const fs::path dir = root / std::to_string(records);
        // At the default 10 records a file this makes 1,000, 2,000 and then 4,000 files.
        bench::generate(dir, records);
        std::vector<double> seconds;
        bench::runProcess({TEST_RESULTS_BINARY, dir.string()}); // warm the file cache
        for (int i = 0; i < runs; ++i) {
            const bench::ProcessRun run = bench::runProcess({TEST_RESULTS_BINARY, dir.string()});
            seconds.push_back(static_cast<double>(run.endNs - run.startNs) / 1e9);
        }
        const double s = bench::median(seconds);
        if (records == 10000)
            tenThousandSeconds = s;
        // For example, 0.25 s for 10,000 records is 25 us a record.
        std::printf("  %6d records: %.3f s, %.2f us a record, %.2f times the 10,000-record time\n", records, s,
                    s / records * 1e6, s / tenThousandSeconds);
        // Only this size decides the exit status; the larger two are printed for comparison.
        if (records == 10000) {
            met = s < GoalSeconds;
            std::printf("  goal: 10,000 records under %.0f s: %s\n", GoalSeconds, bench::verdict(met));
        }
    }

    fs::remove_all(root);
    return met ? 0 : 3;
}
