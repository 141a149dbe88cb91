// test20: the twenty-question test.
#include "content/Test20.h"
#include "window/Program.h"
#include "window/layouts/Test20Layout.h"

int main(int argc, char *argv[])
{
    // Control stays in runTestProgram until the program ends; its result is the exit status.
    return runTestProgram(argc, argv, {"test20", Test20, Test20Layout});
}
