/*
 * Binds each kind of report to its writing function, to be run later by the caller; the workbook
 * fills `file`, the others `stream`.
 */
#include "reports/ReportWriter.h"

#include "reports/Reports.h"
#include "reports/WorkbookFile.h"

ReportWriter reportWriter(ReportKind kind, const Summary &summary, const Report *report, CsvFormat format,
                          std::size_t *cutCells)
{
    switch (kind) {
    case ReportKind::RecordsCsv:
        // The summary is held by reference, so it must outlive the returned writer.
        return {[&summary, format](std::ostream &out) { writeCsv(out, summary, format); }};
    case ReportKind::ItemsCsv:
        return {[report, format](std::ostream &out) { writeItemsCsv(out, *report, format); }};
    case ReportKind::Page:
        return {[report](std::ostream &out) { writeHtml(out, *report); }};
    case ReportKind::Workbook:
        return {{}, [report, cutCells](const std::filesystem::path &path) {
                    return writeWorkbookFile(path, *report, cutCells);
                }};
    }
    return {};
}
