// test20: the twenty-question test.
#include "Program.h"
#include "Test20.h"
#include "Test20Layout.h"

int main(int argc, char *argv[])
{
    return runTestProgram(argc, argv, test20Definition(), Test20Layout);
}
