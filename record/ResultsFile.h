#pragma once
// The student's results file in the working directory, to which each checked
// run appends its record of Windows-1251 lines ending in CR LF.

#include "record/ResultRecord.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Why a record could not be appended, in the words of the error box.
struct ResultsFileError
{
    std::string text;     // "File access denied", "Invalid filename", "Disk full", "I/O error N"
    std::string fileName; // the results file it concerns
    std::string reason{}; // what lay behind it, where the text alone would mislead
    bool busy = false;    // another program held the file past the deadline
};

inline constexpr std::size_t MaxFileNameCharacters = 80;
inline constexpr std::size_t MaxFileNameBytes = 255; // what file systems take
// How long a record waits for another program to let go of the file.
inline constexpr std::chrono::milliseconds LockDeadline{5000};

// The name with every '/', '\', ':' and NUL made '_', then ".txt", cut to
// its first 80 characters and then to 255 bytes, never inside a character.
std::string resultsFileName(std::string_view studentName);

// Whether Windows would take the name for something else than a file of the
// working directory: a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9, with any extension), a name with < > " | ? *, or one ending in a dot
// or a blank.
bool isRefusedByWindows(std::string_view fileName);

// The record's bytes: every line in Windows-1251, each followed by CR LF.
std::string encodeRecord(const RecordLines &lines);

struct AppendOptions
{
    std::chrono::milliseconds lockDeadline = LockDeadline;
    // Called now and then while the lock is awaited; false gives the wait up
    // (the program is closing), and nothing is written.
    std::function<bool()> whileWaiting{};
};

// Appends the record's lines whole or not at all. An existing file is never
// truncated, a failed write leaves it exactly as it was, a file the append
// created and could not fill is removed again, and a lock keeps records of
// programs writing the same file at once apart. Only a regular file with no
// other name is written, never through a link, and the lock is awaited for
// a limited time only. A record reported as written is on the disk, and so
// is the name of a file the append made. Where the file system keeps no
// locks, or only readers still hold the file's lock at the deadline, the
// record goes out in one write and nothing is taken back, since another
// program's record may follow: a failed write may leave a part of the
// record there.
std::optional<ResultsFileError> appendToResultsFile(std::string_view studentName, const RecordLines &lines,
                                                    const AppendOptions &options = {});
