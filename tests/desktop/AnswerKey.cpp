// Prints the correct positions of a built-in test's variant, one a line:
//   answer-key PROGRAM VARIANT
#include "content/BuiltInTests.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    for (const BuiltInTest &test : BuiltInTests)
        if (test.name == argv[1])
            for (const Question &q : test.definition->variant(std::atoi(argv[2])).questions)
                std::printf("%d\n", q.correctPosition);
    return 0;
}
