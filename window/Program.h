#pragma once
#include "Programs.h"

// Starts the application with the program's one window and runs it until
// the window closes.
int runTestProgram(int argc, char *argv[], const Program &program);
