// Reading and checking a teacher's test of 1,000 questions: five variants
// of 200, five options each, in Windows-1251 as Notepad saves it, the way
// `school-test --check` and the student's program read a file.
#include "BenchStats.h"
#include "gift/TestFile.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int Variants = 5, QuestionsPerVariant = 200;
constexpr double GoalMs = 50;

std::string generatedTest()
{
    std::string text = "// school-test: название = Итоговая контрольная\n// school-test: оценка 5 = 90%\n"
                       "// school-test: оценка 4 = 70%\n// school-test: оценка 3 = 50%\n// school-test: оценка 2 = 0\n";
    for (int v = 1; v <= Variants; ++v) {
        text += "\n$CATEGORY: $course$/Итоговая/Вариант " + std::to_string(v) + "\n";
        for (int q = 1; q <= QuestionsPerVariant; ++q) {
            const std::string n = std::to_string(q);
            // The doubled backslash puts \: into the text, GIFT's escape for a colon that would
            // otherwise be read as syntax.
            text += "\n// вопрос " + n + "\n::Вопрос " + n + "::Сколько байтов занимает сообщение из " + n +
                    " символов,\nесли каждый символ кодируется двумя байтами\\: {\n";
            // Option 3 alone gets "=", GIFT's mark for a correct answer. The numbers are multiples
            // of q, so they differ within a question: q = 7 gives 7, 14, 21, 28, 35.
            for (int o = 1; o <= 5; ++o)
                text += (o == 3 ? "=" : "~") + std::to_string(q * o) + " байт(а) # пояснение к ответу " + std::to_string(o) + "\n";
            text += "}\n";
        }
    }
    // The literals are UTF-8; converting here makes each timed reading start from Windows-1251
    // bytes.
    return utf8ToCp1251(text);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    // Built once, outside the timed span, so every round reads the same bytes.
    const std::string bytes = generatedTest();
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const long long start = bench::monotonicNs();
        const TestReading reading = readTestBytes(bytes, "Итоговая");
        ms.push_back(static_cast<double>(bench::monotonicNs() - start) / 1e6);
        // Checked after the time is taken. The count expected is one variant's 200, not the 1,000
        // of the whole file.
        if (!reading.ok() || reading.test.questionCount() != QuestionsPerVariant) {
            std::fprintf(stderr, "the generated test does not read: %s\n",
                         reading.problems.empty() ? "" : reading.problems.front().message.c_str());
            return 1;
        }
    }
    // The median alone decides, and exactly 50 ms misses the goal. The p99 is only printed; with
    // 30 rounds it is the slowest one.
    const bool met = bench::median(ms) < GoalMs;
    std::printf("reading and checking a test of %d questions (%zu KB): median %.2f ms, p99 %.2f ms "
                "(goal: under %.0f ms: %s)\n",
                Variants * QuestionsPerVariant, bytes.size() / 1024, bench::median(ms), bench::percentile(ms, 99), GoalMs,
                bench::verdict(met));
    // Status 3 means the goal was missed, apart from 1 for a test that did not read.
    return met ? 0 : 3;
}
