#pragma once
// test-journal [ПАПКА]: the teacher's window over the results folder named,
// or the one opened last time, or the folder it was started in. The home
// folder is never taken for one (the desktop's menu starts programs
// there), and a folder named that is not there is not stood in for: the
// window asks for the results folder instead.

#include <QString>

inline constexpr const char *JournalProgramName = "test-journal";

// The folder to read of `named` (the command line's, or empty),
// `remembered` and `current`; empty where the teacher is to be asked.
QString folderToOpen(const QString &named, const QString &remembered, const QString &current);

int runJournal(int argc, char *argv[]);
