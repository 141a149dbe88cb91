#pragma once
// The new files of reports being written, removed when the program is
// interrupted (Ctrl+C, kill, a closed terminal) before they take their old
// files' places: the signal's handler removes each, then ends the program
// as the signal would have. A signal the caller had the program ignore
// stays ignored.

#include <filesystem>

namespace InterruptedWrites {

void add(const std::filesystem::path &file);
void forget(const std::filesystem::path &file); // it has its place, or is gone

// What an earlier run left when it could not remove it (killed outright, or
// the power gone): a new file of `report` that a process of this computer
// made and that no longer runs. Removes them; whatever else is there stays.
void removeLeftOver(const std::filesystem::path &report);

// The new file's name: `.NAME.new-COMPUTER-PROCESS-NUMBER` beside the report.
std::filesystem::path newFileName(const std::filesystem::path &report, unsigned number);

} // namespace InterruptedWrites
