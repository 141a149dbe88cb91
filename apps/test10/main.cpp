// test10: the ten-question test.
#include "content/Test10.h"
#include "window/Program.h"
#include "window/layouts/Test10Layout.h"

// The test's name, content and layout go to runTestProgram, whose result becomes the exit status.
int main(int argc, char *argv[])
{
    return runTestProgram(argc, argv, {"test10", Test10, Test10Layout});
}
