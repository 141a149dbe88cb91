#pragma once
// A test program: its name, its built-in test and the window laid out for
// it. Each program's main() names its own, so that it carries no other.

#include "content/TestDefinition.h"
#include "window/WindowProfile.h"

#include <string_view>

struct Program
{
    std::string_view name; // the program file's name
    const TestDefinition &test;
    const WindowProfile &layout;
};

// Starts the application with the program's one window and runs it until
// the window closes.
int runTestProgram(int argc, char *argv[], const Program &program);
