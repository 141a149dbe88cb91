// test20: the twenty-question test.
#include "Program.h"

int main(int argc, char *argv[])
{
    return runTestProgram(argc, argv, Test20Program);
}
