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
constexpr int ClassRecords = 1'000'000, ClassFiles = 10'000;
constexpr double ClassGoalSeconds = 3.0, ClassGoalMiB = 200.0;

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const fs::path root = fs::temp_directory_path() / ("results-scaling-bench-" + std::to_string(::getpid()));
    std::printf("test-results, whole process, median of %d runs\n", runs);
    double tenThousandSeconds = 0;
    bool met = true;
    for (const int records : {10000, 20000, 40000}) {
        const fs::path dir = root / std::to_string(records);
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
        std::printf("  %6d records: %.3f s, %.2f us a record, %.2f times the 10,000-record time\n", records, s,
                    s / records * 1e6, s / tenThousandSeconds);
        if (records == 10000) {
            met = s < GoalSeconds;
            std::printf("  goal: 10,000 records under %.0f s: %s\n", GoalSeconds, bench::verdict(met));
        }
    }

    // A whole school's worth: a million records in ten thousand files.
    const fs::path school = root / "school";
    bench::generate(school, ClassRecords, ClassRecords / ClassFiles);
    bench::runProcess({TEST_RESULTS_BINARY, school.string()});
    std::vector<double> schoolSeconds;
    double mib = 0;
    for (int i = 0; i < runs; ++i) {
        const bench::ProcessRun run = bench::runProcess({TEST_RESULTS_BINARY, school.string()});
        schoolSeconds.push_back(static_cast<double>(run.endNs - run.startNs) / 1e9);
        mib = std::max(mib, static_cast<double>(run.peakKiB) / 1024.0);
    }
    const double seconds = bench::median(schoolSeconds);
    const bool schoolMet = seconds < ClassGoalSeconds && mib < ClassGoalMiB;
    std::printf("  %d records in %d files: %.2f s, largest peak memory %.0f MiB (goal: under %.0f s and %.0f MiB: %s)\n",
                ClassRecords, ClassFiles, seconds, mib, ClassGoalSeconds, ClassGoalMiB, bench::verdict(schoolMet));
    fs::remove_all(root);
    return met && schoolMet ? 0 : 3;
}
