#pragma once
// A folder of generated results files for the benchmarks: records of both
// tests, in every variant, with varied answers and counts.

#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace bench {

inline constexpr int RecordsPerFile = 10;

inline void generate(const std::filesystem::path &dir, int records, int perFile = RecordsPerFile)
{
    std::filesystem::create_directories(dir);
    for (int file = 0; file < records / perFile; ++file) {
        std::string bytes;
        for (int i = 0; i < perFile; ++i) {
            const int seed = file * perFile + i;
            TestRun run(seed % 3 ? Test20 : Test10);
            std::set<int> right;
            for (int k = 1; k <= run.questionCount(); ++k) // about 3 in 5, varying by run
                if (((static_cast<unsigned>(seed) * 2654435761U) ^ (static_cast<unsigned>(k) * 40503U)) % 5 < 3)
                    right.insert(k);
            checkedRun(run, 1 + seed % 2, right);
            bytes += encodeRecord(recordLinesOf(run));
        }
        std::ofstream(dir / ("Ученик " + std::to_string(file) + ".txt"), std::ios::binary) << bytes;
    }
    ::sync(); // written out now rather than while the runs are timed
}

} // namespace bench
