// The window that gives a teacher's test is not in the program yet:
// until it is, the program says so.
#include "TestWindow.h"

#include <cstdio>

int runTestWindow(int, char *[])
{
    std::fputs("school-test: проведение теста в окне пока не готово; программа умеет "
               "--check, --seal и --export (school-test --help)\n",
               stderr);
    return 1;
}
