// test10: the ten-question test.
#include "Program.h"

int main(int argc, char *argv[])
{
    return runTestProgram(argc, argv, Test10Program);
}
