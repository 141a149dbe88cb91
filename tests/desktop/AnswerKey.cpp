// Prints the right position and the number of options of each question of
// a variant, one question a line, of a built-in test or a teacher's test
// file, the variant given by its name:
//   answer-key test20|test10|FILE VARIANT
#include "content/BuiltInTests.h"
#include "gift/TestFile.h"

#include <cstdio>
#include <string_view>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const std::string_view variant = argv[2];
    for (const BuiltInTest &test : BuiltInTests)
        if (test.name == argv[1]) {
            if (const auto position = test.definition->variantNamed(variant))
                for (const Question &q : test.definition->variant(*position).questions)
                    std::printf("%d %d\n", q.correctPosition, OptionCount);
            return 0;
        }
    const TestReading reading = readTestFile(argv[1]);
    for (const TeacherVariant &v : reading.test.variants)
        if (v.name == variant)
            for (const TeacherQuestion &q : v.questions)
                std::printf("%d %zu\n", q.correctPosition, q.options.size());
    return 0;
}
