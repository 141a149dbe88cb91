// Start-up time (exec to the first painted frame) and peak memory of test20
// and test10 against a bare Qt window, and of school-test giving a teacher's
// test of two variants of twenty questions against test20, run in turn,
// round after round, on a real X server.
//   startup-bench ROUNDS

#include "bench/BenchStats.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace {

// Upper limit for two ratios at once, start-up time and peak memory, of test20 and test10 over the
// bare window; exactly 1.15 still passes.
constexpr double Goal = 1.15;
constexpr double OwnTestGoal = 1.2; // school-test against test20

// One program under test with its samples. Each timed round appends one value to both vectors, so
// back() is the current round's sample while the rounds run.
struct Program
{
    const char *name;
    std::vector<std::string> command;
    std::vector<double> startMs;
    std::vector<double> peakMiB;
};

// A teacher's test of test20's size: two variants of twenty questions of
// four options, some of them of a few lines.
std::string ownTestText()
{
    std::string text = "// school-test: название = Контрольная работа\n";
    for (int variant = 1; variant <= 2; ++variant) {
        text += "\n$CATEGORY: Вариант " + std::to_string(variant) + "\n\n";
        for (int k = 1; k <= 20; ++k) {
            text += "Вопрос " + std::to_string(k) + ": какое из устройств компьютера служит для вывода информации";
            // Every third question, 3 to 18, takes the longer ending with line breaks, which makes
            // six of the twenty in each variant.
            text += k % 3 ? "?\n" : ", если школьник набирает текст,\nсохраняет его и печатает?\n";
            text += "{~клавиатура =принтер ~сканер ~мышь}\n\n";
        }
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    // The process id in the name keeps benches running at the same time from sharing a file.
    const std::filesystem::path testFile = std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(getpid()) + ".gift");
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before school-test is started on it.
    std::ofstream(testFile, std::ios::binary) << ownTestText();
    // The order matters: the ratios below pick programs by index, 0 the baseline, 1 and 2 the ones
    // held against it, 3 school-test.
    std::vector<Program> programs = {{"baseline", {BENCH_DIR "/startup-baseline"}, {}, {}},
                                     {"test20", {BENCH_DIR "/startup-test20"}, {}, {}},
                                     {"test10", {BENCH_DIR "/startup-test10"}, {}, {}},
                                     {"school-test", {BENCH_DIR "/startup-school-test", testFile.string()}, {}, {}}};
    for (Program &p : programs) // warm the file cache once
        bench::runProcess(p.command);
    std::map<std::string, std::vector<double>> timeRatios, memoryRatios;
    for (int round = 0; round < rounds; ++round) {
        for (Program &p : programs) {
            const bench::ProcessRun run = bench::runProcess(p.command);
            // The program prints the time of its first frame; atoll makes 0 of empty output, which
            // the check below takes as no frame. The value must come from the same clock as
            // run.startNs, since the two are subtracted.
            const long long frameNs = std::atoll(run.output.c_str());
            if (frameNs <= 0) {
                std::fprintf(stderr, "%s painted no frame (is there an X server?)\n", p.name);
                return 1;
            }
            p.startMs.push_back(static_cast<double>(frameNs - run.startNs) / 1e6);
            p.peakMiB.push_back(static_cast<double>(run.peakKiB) / 1024.0);
        }
        // Ratios are taken within a round and their median later, so a slow spell of the machine
        // that hits both runs largely cancels out: 120 ms against 100 ms gives 1.2, and so does
        // 180 against 150.
        timeRatios["school-test / test20"].push_back(programs[3].startMs.back() / programs[1].startMs.back());
        memoryRatios["school-test / test20"].push_back(programs[3].peakMiB.back() / programs[1].peakMiB.back());
        for (std::size_t i = 1; i < 3; ++i) {
            timeRatios[programs[i].name].push_back(programs[i].startMs.back() / programs[0].startMs.back());
            memoryRatios[programs[i].name].push_back(programs[i].peakMiB.back() / programs[0].peakMiB.back());
        }
    }
    std::printf("start-up, exec to first painted frame, %d rounds in turn (median [min, max])\n", rounds);
    for (const Program &p : programs)
        std::printf("  %-11s  %6.1f ms [%5.1f, %5.1f]   peak memory %5.1f MiB\n", p.name, bench::median(p.startMs),
                    bench::percentile(p.startMs, 0), bench::percentile(p.startMs, 100), bench::median(p.peakMiB));
    bool met = true;
    for (std::size_t i = 1; i < 3; ++i) {
        const double time = bench::median(timeRatios[programs[i].name]);
        const double memory = bench::median(memoryRatios[programs[i].name]);
        std::printf("  %s / baseline: start-up %.3f (goal <= %.2f: %s), peak memory %.3f (goal <= %.2f: %s)\n",
                    programs[i].name, time, Goal, bench::verdict(time <= Goal), memory, Goal,
                    bench::verdict(memory <= Goal));
        met = met && time <= Goal && memory <= Goal;
    }
    // Only the time ratio has a goal here; the memory ratio is printed but does not affect the
    // exit status.
    const double ownTime = bench::median(timeRatios["school-test / test20"]);
    const double ownMemory = bench::median(memoryRatios["school-test / test20"]);
    std::printf("  school-test / test20: start-up %.3f (goal <= %.2f: %s), peak memory %.3f\n", ownTime, OwnTestGoal,
                bench::verdict(ownTime <= OwnTestGoal), ownMemory);
    std::filesystem::remove(testFile);
    // Exit status 3 means a goal was missed, distinct from the 1 returned when a program painted
    // no frame.
    return met && ownTime <= OwnTestGoal ? 0 : 3;
}
