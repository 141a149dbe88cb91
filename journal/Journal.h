#pragma once
// One reading of a results folder: the summary and the report made of it,
// kept together, since the report points into the summary. A reading is
// never changed; a new one replaces it.

#include "reports/Report.h"

#include <filesystem>
#include <memory>

struct Journal
{
    explicit Journal(Summary &&read);
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    const Summary summary;
    const Report report;
};

// Reads the folder as test-results does; `goOn` as for summarize.
std::shared_ptr<const Journal> readJournal(const std::filesystem::path &folder, const ReadingProgress &goOn);
