#pragma once
// test-journal [ПАПКА]: the teacher's window over the results folder named,
// or the one opened last time, or the folder it was started in.

inline constexpr const char *JournalProgramName = "test-journal";

int runJournal(int argc, char *argv[]);
