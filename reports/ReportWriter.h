#pragma once
// Which writer writes each kind of report, for test-results and the
// window's «Сохранить как…» alike.

#include "reports/CsvFormat.h"
#include "analysis/Report.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>

enum class ReportKind { RecordsCsv, ItemsCsv, Page, Workbook };

// A report is written through a stream or, the workbook, into a file by
// its name.
struct ReportWriter
{
    std::function<void(std::ostream &)> stream;
    std::function<bool(const std::filesystem::path &)> file{};
};

// The records' CSV needs only the summary: for it `report` may be none,
// and may be made while it is written. `cutCells` as writeXlsx sets it.
ReportWriter reportWriter(ReportKind kind, const Summary &summary, const Report *report,
                          CsvFormat format = CsvFormat::Russian, std::size_t *cutCells = nullptr);
