#pragma once
// One reading of a results folder: the summary and the report made of it,
// kept together, since the report points into the summary. A reading is
// never changed; a new one replaces it.

#include "analysis/Report.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct FolderReading
{
    explicit FolderReading(Summary &&read);
    FolderReading(const FolderReading &) = delete;
    FolderReading &operator=(const FolderReading &) = delete;

    const Summary summary;
    const Report report;
    // Each file's last record number, worked out with the reading, off the
    // window's thread: what tells the records that arrive later. Shared, so
    // that it outlives this reading without a copy.
    using LastNumbers = std::unordered_map<std::string, int>;
    const std::shared_ptr<const LastNumbers> lastNumbers;
    // What the window shows of a school's million files that would hold
    // its thread, worked out here too: the classes of the files, each once,
    // in Russian order; and the gradebook's lines, a student and test each.
    const std::vector<std::string> classes;
    using GradebookLine = std::pair<const GradebookRow *, const TestAttempts *>;
    const std::vector<GradebookLine> gradebookLines;
    const int questionColumns; // the records table's, one a mark of the longest test
};

// Reads the folder as test-results does, with the teacher's own tests
// `givenTests` as --test gives them; `goOn` as for summarize. None when
// `goOn` stopped the reading.
std::shared_ptr<const FolderReading> readFolder(const std::filesystem::path &folder, const ReadingProgress &goOn,
                                                const std::vector<RecordedTest> &givenTests = {});
