#pragma once
// What keeps a run of the tool, however mistaken, from destroying a file
// that was there before it: an output may only be a new name or the tool's
// own earlier report, never a file read, the class list, or one path named
// for two outputs; and nothing is written from a summary that lacks what
// was named.

#include "reports/ReportWriter.h"
#include "analysis/Summary.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// An output as the teacher named it: an option and its file, or the window's
// «Сохранить как…».
struct NamedOutput
{
    const char *option = ""; // "--csv", ...
    std::string path;           // as named, for the messages
    std::filesystem::path file; // the file it names
    bool standardOutput = false; // named "-": the report goes where the tables would
    ReportKind kind = ReportKind::RecordsCsv;
};

// Why the first output that may not be written may not: "не перезаписываю
// ПУТЬ: причина", or why it cannot go to the standard output. None when all
// may. The class lists read are never written over either.
std::optional<std::string> refusedOutput(const std::vector<NamedOutput> &outputs, const Summary &summary,
                                         const std::vector<std::filesystem::path> &classLists = {});

// Why no report is written from this summary: a path named could not be
// read, or no record was. None when the reports may be written.
std::optional<std::string> whyNoReport(const Summary &summary);
