#pragma once
#include "TestDefinition.h"
#include "WindowProfile.h"

// Starts the application with one window over `test` and runs it until the
// window closes.
int runTestProgram(int argc, char *argv[], const TestDefinition &test, const WindowProfile &profile);
