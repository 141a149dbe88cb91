// Writes the results of two classes and a class list, for the teacher's
// window at a real X server and its screenshots:
//   class-folder RESULTS_FOLDER CLASS_LIST
// RESULTS_FOLDER gets 8А/ and 8Б/ with a file a student, one or two runs
// each of test10 or test20; CLASS_LIST names 8А's students, one of them
// with no record.
#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Student
{
    const char *className;
    const char *name;
    const TestDefinition *test;
    std::vector<int> rightCounts; // a run each, variant 1 and 2 by turns
};

// The questions right of a run with `count` right, spread over the test by the run's seed.
std::set<int> rightQuestions(int questions, int count, int seed)
{
    std::set<int> right;
    for (int k = 0; int(right.size()) < count; ++k)
        right.insert((k * 7 + seed * 3) % questions + 1);
    return right;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const std::filesystem::path folder = argv[1];
    const std::vector<Student> students = {
        {"8А", "Алексеева Дарья", &Test10, {9}},      {"8А", "Борисов Илья", &Test10, {5, 7}},
        {"8А", "Ёлкина Вера", &Test10, {3, 6}},       {"8А", "Григорьев Павел", &Test10, {8}},
        {"8А", "Захарова Анна", &Test10, {10}},       {"8А", "Кузнецов Олег", &Test10, {4}},
        {"8А", "Морозова Ольга", &Test10, {6, 9}},    {"8А", "Новиков Артём", &Test10, {2, 5}},
        {"8Б", "Андреев Кирилл", &Test20, {15}},      {"8Б", "Волкова Мария", &Test20, {18}},
        {"8Б", "Дмитриев Глеб", &Test20, {11, 14}},   {"8Б", "Егорова Софья", &Test20, {19}},
        {"8Б", "Иванов Максим", &Test20, {8, 12}},    {"8Б", "Лебедева Полина", &Test20, {16}},
    };
    int seed = 0;
    for (const Student &s : students) {
        std::filesystem::create_directories(folder / s.className);
        std::string bytes;
        for (std::size_t run = 0; run < s.rightCounts.size(); ++run, ++seed) {
            TestRun testRun(*s.test);
            checkedRun(testRun, int(run % 2) + 1, rightQuestions(s.test->questionCount(), s.rightCounts[run], seed),
                       s.name);
            bytes += encodeRecord(recordLinesOf(testRun));
        }
        std::ofstream(folder / s.className / (std::string(s.name) + ".txt"), std::ios::binary) << bytes;
    }
    std::ofstream(argv[2], std::ios::binary) << "Класс: 8А\n"
                                             << "Алексеева Дарья\nБорисов Илья\nЁлкина Вера\nГригорьев Павел\n"
                                             << "Захарова Анна\nКузнецов Олег\nМорозова Ольга\nНовиков Артём\n"
                                             << "Смирнов Денис\n";
    return 0;
}
