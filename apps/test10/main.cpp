// test10: the ten-question test.
#include "Program.h"
#include "Test10.h"
#include "Test10Layout.h"

int main(int argc, char *argv[])
{
    return runTestProgram(argc, argv, test10Definition(), Test10Layout);
}
