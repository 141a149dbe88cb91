// Checking a run and appending its record to the results file, flushed to
// the disk, per record.
//   check-append-bench RECORDS [FOLDER]

#include "bench/BenchStats.h"
#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"

#include <cstdlib>
#include <filesystem>

int main(int argc, char *argv[])
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 300;
    // Made absolute before the working folder changes: a relative FOLDER would otherwise be
    // resolved inside the new folder when the run returns to it.
    const std::filesystem::path folder = std::filesystem::absolute(argc > 2 ? argv[2] : std::filesystem::temp_directory_path());
    const std::filesystem::path dir = folder / ("check-append-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // appendToResultsFile is given a student's name and no folder, so the working folder is set
    // first.
    std::filesystem::current_path(dir);
    std::vector<double> checkMs, appendMs;
    for (int i = 0; i < records; ++i) {
        TestRun run(Test20);
        run.begin();
        run.registerStudent("Иван Петров");
        run.confirmVariant("Вариант 1");
        // The argument cycles through 0 to 20, so the amount answered varies between records: i =
        // 20 gives 20, i = 21 starts again at 0.
        answerUpToCheck(run, questionsUpTo(i % 21));
        const long long start = bench::monotonicNs();
        run.check();
        const RecordLines lines = recordLinesOf(run);
        // One stamp ends the first span and begins the second, so the disk flush counts only
        // towards the append.
        const long long checked = bench::monotonicNs();
        if (appendToResultsFile(run.studentName(), lines)) {
            std::fprintf(stderr, "the record could not be appended\n");
            return 1;
        }
        const long long appended = bench::monotonicNs();
        checkMs.push_back(static_cast<double>(checked - start) / 1e6);
        appendMs.push_back(static_cast<double>(appended - checked) / 1e6);
    }
    // Step out of the folder before deleting it, since some systems refuse to remove a working
    // folder.
    std::filesystem::current_path(folder);
    std::filesystem::remove_all(dir);
    std::printf("check and report, %d records: median %.4f ms, p99 %.4f ms\n", records, bench::median(checkMs),
                bench::percentile(checkMs, 99));
    std::printf("append with flush to disk: median %.3f ms, p99 %.3f ms\n",
                bench::median(appendMs), bench::percentile(appendMs, 99));
    return 0;
}
