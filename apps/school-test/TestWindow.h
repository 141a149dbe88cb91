#pragma once
// Giving a test to a student, in the window: what the program does when it
// is started without one of the teacher's options.

int runTestWindow(int argc, char *argv[]);
