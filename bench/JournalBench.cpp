// test-journal beside test-results on the same generated folders, each
// timed as a whole process from its start: the window until its first
// reading is on the screen, the tool until it has printed everything.
// Then a school's folders as they are, one file a student with one record,
// of 10,000 to a million files: the two in turn, run after run, and Esc
// pressed while the window reads.
//   journal-bench RUNS [FILES...]
// Given FILES, only the folders of one-record files of those sizes.

#include "bench/BenchStats.h"
#include "bench/GeneratedFolder.h"
#include "bench/SchoolFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int ClassRecords = 10'000;
constexpr double ClassGoalSeconds = 0.5, GoalTimesTheTool = 1.5;
constexpr int SchoolRecords = 1'000'000, SchoolFiles = 10'000;
constexpr double GapGoalMs = 100, MemoryGoalTimesTheTool = 1.3, ArrivalGoalMs = 2000;
constexpr const char *SortedColumn = "Ученик"; // names in Russian order, the slowest to sort
constexpr int OneRecordFolders[] = {10'000, 100'000, 1'000'000}; // files
constexpr double GoalBytesPerFile = 400; // of test-results, beyond its memory over an empty folder

struct Timed
{
    double seconds = 0;
    double longestGapMs = 0; // the window's only
    double peakMiB = 0;
    // A record appended or a sort asked for once shown: until it shows, the longest gap meanwhile.
    double thenMs = 0, thenGapMs = 0;
};

// The median time of `runs`, the longest gap and the largest peak memory.
Timed timed(const std::vector<std::string> &argv, int runs, bool window)
{
    std::vector<double> seconds;
    Timed result;
    bench::runProcess(argv); // warm the file cache
    for (int i = 0; i < runs; ++i) {
        const bench::ProcessRun run = bench::runProcess(argv);
        long long shownNs = run.endNs;
        if (window) {
            std::istringstream(run.output) >> shownNs >> result.longestGapMs >> result.thenMs >> result.thenGapMs;
        }
        seconds.push_back(double(shownNs - run.startNs) / 1e9);
        result.peakMiB = std::max(result.peakMiB, double(run.peakKiB) / 1024.0);
    }
    result.seconds = bench::median(seconds);
    return result;
}

// The window and test-results over a folder of one-record files, in turn,
// and the window told to cancel; met when every goal is.
bool oneRecordFiles(const fs::path &folder, int files, int runs, double emptyToolMiB)
{
    std::vector<double> window, tool;
    double gapMs = 0, windowMiB = 0, toolMiB = 0;
    for (int i = 0; i < runs + 1; ++i) { // the first warms the file cache
        const bench::ProcessRun shown = bench::runProcess({JOURNAL_PROBE, folder.string()});
        const bench::ProcessRun printed = bench::runProcess({TEST_RESULTS_BINARY, folder.string()});
        long long shownNs = 0;
        double gap = 0;
        std::istringstream(shown.output) >> shownNs >> gap;
        if (i == 0)
            continue;
        window.push_back(double(shownNs - shown.startNs) / 1e9);
        tool.push_back(double(printed.endNs - printed.startNs) / 1e9);
        gapMs = std::max(gapMs, gap);
        windowMiB = std::max(windowMiB, double(shown.peakKiB) / 1024);
        toolMiB = std::max(toolMiB, double(printed.peakKiB) / 1024);
    }
    ::setenv("JOURNAL_PROBE_CANCEL", "1", 1);
    double answeredMs = 0, stoppedMs = 0, cancelGapMs = 0;
    for (int i = 0; i < runs; ++i) {
        long long zero = 0;
        double gap = 0, answered = -1, stopped = -1;
        std::istringstream(bench::runProcess({JOURNAL_PROBE, folder.string()}).output) >> zero >> gap >> answered
            >> stopped;
        answeredMs = answered < 0 ? answered : std::max(answeredMs, answered);
        stoppedMs = stopped < 0 ? stopped : std::max(stoppedMs, stopped);
        cancelGapMs = std::max(cancelGapMs, gap);
    }
    ::unsetenv("JOURNAL_PROBE_CANCEL");
    const double windowSeconds = bench::median(window), toolSeconds = bench::median(tool);
    const double bytesPerFile = (toolMiB - emptyToolMiB) * 1024 * 1024 / files;
    const bool met = windowSeconds < GoalTimesTheTool * toolSeconds && gapMs < GapGoalMs && cancelGapMs < GapGoalMs
                     && answeredMs >= 0 && answeredMs < GapGoalMs && stoppedMs >= 0 && stoppedMs < GapGoalMs
                     && bytesPerFile <= GoalBytesPerFile;
    std::printf("  %7d files: shown after %.3f s, test-results %.3f s (%.2f times); longest gap %.0f ms; "
                "Esc answered after %.0f ms, reading stopped after %.0f ms, longest gap %.0f ms; peak memory %.0f MiB, "
                "test-results %.0f MiB, %.0f bytes a file: %s\n",
                files, windowSeconds, toolSeconds, windowSeconds / toolSeconds, gapMs, answeredMs, stoppedMs,
                cancelGapMs, windowMiB, toolMiB, bytesPerFile, bench::verdict(met));
    return met;
}

// The window beside test-results over a class's records, then a school's
// in files of a hundred records: shown, appended to and sorted; met when
// every goal is.
bool recordFolders(const fs::path &root, int runs)
{
    std::printf("test-journal beside test-results, whole process, median of %d runs\n", runs);
    const fs::path folder = root / "class";
    bench::generate(folder, ClassRecords);
    const Timed tool = timed({TEST_RESULTS_BINARY, folder.string()}, runs, false);
    const Timed window = timed({JOURNAL_PROBE, folder.string()}, runs, true);
    // The floor: the window shown over an empty folder, the toolkit's start and nothing read.
    fs::create_directories(root / "empty");
    const Timed empty = timed({JOURNAL_PROBE, (root / "empty").string()}, runs, true);
    const bool classMet = window.seconds < ClassGoalSeconds && window.seconds < GoalTimesTheTool * tool.seconds;
    std::printf("  %d records: the window shows them after %.3f s, test-results takes %.3f s (%.2f times), "
                "the window over an empty folder %.3f s; goal: under %.1f s and %.1f times: %s\n",
                ClassRecords, window.seconds, tool.seconds, window.seconds / tool.seconds, empty.seconds,
                ClassGoalSeconds, GoalTimesTheTool, bench::verdict(classMet));

    const fs::path school = root / "school";
    bench::generate(school, SchoolRecords, SchoolRecords / SchoolFiles);
    const Timed schoolTool = timed({TEST_RESULTS_BINARY, school.string()}, 1, false);
    const Timed schoolWindow = timed({JOURNAL_PROBE, school.string()}, 1, true);
    // Apart, since the window holds two readings while the second is made.
    const fs::path record = root / "record.txt"; // appended by the window's probe once the school is shown
    std::ofstream(record, std::ios::binary) << encodeRecord(checkedRecordLines(Test10, 1, {1, 2, 3}));
    ::setenv("JOURNAL_PROBE_APPEND", record.c_str(), 1);
    const Timed arrival = timed({JOURNAL_PROBE, school.string()}, 1, true);
    ::unsetenv("JOURNAL_PROBE_APPEND");
    const bool gapMet = schoolWindow.longestGapMs < GapGoalMs;
    const bool memoryMet = schoolWindow.peakMiB < MemoryGoalTimesTheTool * schoolTool.peakMiB;
    std::printf("  %d records in %d files: shown after %.2f s (test-results %.2f s); longest gap between events "
                "while reading %.0f ms (goal: under %.0f ms: %s); peak memory %.0f MiB, test-results %.0f MiB "
                "(goal: under %.1f times: %s)\n",
                SchoolRecords, SchoolFiles, schoolWindow.seconds, schoolTool.seconds, schoolWindow.longestGapMs,
                GapGoalMs, bench::verdict(gapMet), schoolWindow.peakMiB, schoolTool.peakMiB, MemoryGoalTimesTheTool,
                bench::verdict(memoryMet));
    const bool arrivalMet = arrival.thenMs > 0 && arrival.thenMs < ArrivalGoalMs && arrival.thenGapMs < GapGoalMs;
    std::printf("  a record appended to one of them: shown after %.0f ms, longest gap meanwhile %.0f ms, peak memory "
                "%.0f MiB (goal: under %.0f ms and %.0f ms: %s)\n",
                arrival.thenMs, arrival.thenGapMs, arrival.peakMiB, ArrivalGoalMs, GapGoalMs, bench::verdict(arrivalMet));
    ::setenv("JOURNAL_PROBE_SORT", SortedColumn, 1);
    const Timed sorted = timed({JOURNAL_PROBE, school.string()}, 1, true);
    ::unsetenv("JOURNAL_PROBE_SORT");
    const bool sortMet = sorted.thenMs > 0 && sorted.thenGapMs < GapGoalMs;
    std::printf("  the records sorted by «%s»: in order after %.0f ms, longest gap between events meanwhile %.0f ms "
                "(goal: under %.0f ms: %s)\n",
                SortedColumn, sorted.thenMs, sorted.thenGapMs, GapGoalMs, bench::verdict(sortMet));
    fs::remove_all(school);
    return classMet && gapMet && memoryMet && arrivalMet && sortMet;
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it is measured, into a file too
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const fs::path root = fs::temp_directory_path() / ("journal-bench-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1); // the window keeps its folder there, not in the user's
    std::vector<int> oneRecordFolders(std::begin(OneRecordFolders), std::end(OneRecordFolders));
    if (argc > 2)
        oneRecordFolders.clear();
    for (int i = 2; i < argc; ++i)
        oneRecordFolders.push_back(std::atoi(argv[i]));
    const bool recordsMet = argc > 2 || recordFolders(root, runs);

    std::printf("test-journal and test-results in turn over a school's folder of one-record files, median of %d runs;\n"
                "goals: shown within %.1f times test-results, every gap between events under %.0f ms, Esc answered\n"
                "and the reading stopped within %.0f ms, test-results at most %.0f bytes a file more than over an empty folder\n",
                runs, GoalTimesTheTool, GapGoalMs, GapGoalMs, GoalBytesPerFile);
    fs::create_directories(root / "empty");
    const double emptyToolMiB = double(bench::runProcess({TEST_RESULTS_BINARY, (root / "empty").string()}).peakKiB) / 1024;
    bool filesMet = true;
    for (const int files : oneRecordFolders) {
        const fs::path folder = root / "files";
        bench::generateSchool(folder, files, 1);
        filesMet &= oneRecordFiles(folder, files, runs, emptyToolMiB);
        fs::remove_all(folder);
    }
    fs::remove_all(root);
    return recordsMet && filesMet ? 0 : 3;
}
