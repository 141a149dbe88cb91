#pragma once
// The student's results file in the working directory, to which each checked
// run appends its report as one record of Windows-1251 lines ending in CR LF.

#include "ResultReport.h"

#include <optional>
#include <string>
#include <string_view>

// Why a record could not be appended, in the words of the error box.
struct ResultsFileError
{
    std::string text;     // "File access denied", "Invalid filename", "Disk full", "I/O error N"
    std::string fileName; // the results file it concerns
};

inline constexpr std::size_t MaxFileNameCharacters = 80;

// The name with every '/', '\' and ':' made '_', then ".txt", cut to its
// first 80 characters.
std::string resultsFileName(std::string_view studentName);

// The record's bytes: every line in Windows-1251, each followed by CR LF.
std::string encodeRecord(const ResultReport &report);

// Appends the report whole or not at all: an existing file is never
// truncated, a failed write leaves it exactly as it was, and a lock keeps
// records of programs writing the same file at once apart.
std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName,
                                                    const ResultReport &report);
