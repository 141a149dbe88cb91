// test-results over a school's folder scaled up, beside the floor: the time
// to read the same files in parallel with cat, measured in the same run
// with the same warm file cache.
//   school-scale-bench RUNS
//   school-scale-bench --generate FOLDER FILES RECORDS_A_FILE   (the folder only)

#include "bench/BenchStats.h"
#include "bench/SchoolFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Shape
{
    const char *title;
    int files = 0;
    int recordsPerFile = 0;
    std::optional<double> floorTimes;  // the goal: within so many times the floor
    std::optional<double> goalSeconds; // or under so many seconds
    double goalMiB = 0;
};

const Shape Shapes[] = {
    {"1,000,000 records in 10,000 files", 10'000, 100, 4.0, std::nullopt, 200},
    {"1,000,000 files of one record", 1'000'000, 1, std::nullopt, 10.0, 1024},
};

// The outputs timed: the console's, and the files of a million rows that
// take about as long. The workbook, which takes many times longer, is left
// to the tests.
struct Output
{
    const char *name;
    const char *option = nullptr;
    const char *file = nullptr;
};

const Output Outputs[] = {{"text"}, {"--csv", "--csv", "records.csv"}, {"--html", "--html", "page.html"}};

constexpr int CatFilesEach = 500; // files one cat is given: enough cats for every core

struct Timing
{
    std::vector<double> seconds;
    long peakKiB = 0;
    int status = 0;

    void add(const bench::ProcessRun &run)
    {
        seconds.push_back(static_cast<double>(run.endNs - run.startNs) / 1e9);
        peakKiB = std::max(peakKiB, run.peakKiB);
        status = run.status;
    }
};

bench::ProcessRun runFloor(const fs::path &folder)
{
    return bench::runProcess({"/bin/sh", "-c", "find \"$1\" -type f -print0 | xargs -0 -P \"$2\" -n \"$3\" cat >/dev/null",
                              "sh", folder.string(), std::to_string(std::thread::hardware_concurrency()),
                              std::to_string(CatFilesEach)});
}

// Each file written afresh, as on a first run: replacing a report reads it
// first to make sure it is one.
bench::ProcessRun runOutput(const Output &output, const fs::path &folder, const fs::path &outputs)
{
    std::vector<std::string> argv = {TEST_RESULTS_BINARY};
    if (output.option) {
        fs::remove(outputs / output.file);
        argv.insert(argv.end(), {output.option, (outputs / output.file).string()});
    }
    argv.push_back(folder.string());
    return bench::runProcess(argv, (outputs / "console.txt").string());
}

std::string goalText(const Shape &shape)
{
    char text[96];
    if (shape.floorTimes)
        std::snprintf(text, sizeof text, "within %.0fx the floor, under %.0f MiB", *shape.floorTimes, shape.goalMiB);
    else
        std::snprintf(text, sizeof text, "under %.0f s and %.0f MiB", *shape.goalSeconds, shape.goalMiB);
    return text;
}

// Warm-up first, then the floor and each output in turn, run after run.
bool measure(const Shape &shape, const fs::path &folder, const fs::path &outputs, int runs)
{
    runFloor(folder);
    for (const Output &output : Outputs)
        runOutput(output, folder, outputs);
    Timing floor;
    std::vector<Timing> timings(std::size(Outputs));
    for (int i = 0; i < runs; ++i) {
        floor.add(runFloor(folder));
        for (std::size_t o = 0; o < std::size(Outputs); ++o)
            timings[o].add(runOutput(Outputs[o], folder, outputs));
    }
    const double floorSeconds = bench::median(floor.seconds);
    std::printf("  %s, %s; floor %.3f s\n", shape.title, goalText(shape).c_str(), floorSeconds);
    bool met = true;
    for (std::size_t o = 0; o < std::size(Outputs); ++o) {
        const double seconds = bench::median(timings[o].seconds), mib = static_cast<double>(timings[o].peakKiB) / 1024;
        const bool ran = WIFEXITED(timings[o].status) && WEXITSTATUS(timings[o].status) <= 1; // 1: a fault named
        const bool fast = shape.floorTimes ? seconds <= *shape.floorTimes * floorSeconds : seconds < *shape.goalSeconds;
        const bool ok = ran && fast && mib < shape.goalMiB;
        met &= ok;
        std::printf("    %-7s %8.3f s %6.1fx floor %7.0f MiB   %s\n", Outputs[o].name, seconds, seconds / floorSeconds,
                    mib, ran ? bench::verdict(ok) : "FAILED");
    }
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && std::string_view(argv[1]) == "--generate") {
        bench::generateSchool(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
        return 0;
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const fs::path root = fs::temp_directory_path() / ("school-scale-bench-" + std::to_string(::getpid()));
    std::printf("test-results on a school folder beside reading its files with cat on every core (the floor),\n"
                "whole process, median of %d runs, largest peak memory\n", runs);
    bool met = true;
    for (const Shape &shape : Shapes) {
        const fs::path folder = root / "school", outputs = root / "outputs";
        bench::generateSchool(folder, shape.files, shape.recordsPerFile);
        fs::create_directories(outputs);
        met &= measure(shape, folder, outputs, runs);
        fs::remove_all(root);
    }
    return met ? 0 : 3;
}
