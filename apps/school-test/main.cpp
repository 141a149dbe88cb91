// school-test: the teacher's own test in a GIFT file, checked, sealed for the
// students' computers, and the built-in tests written out as GIFT.
#include "../test-results/CommandLine.h"
#include "../test-results/ConsoleOutput.h"
#include "TestWindow.h"
#include "content/BuiltInTests.h"
#include "gift/BuiltInExport.h"
#include "gift/Fingerprint.h"
#include "gift/GiftWriter.h"
#include "gift/RussianCount.h"
#include "gift/TestFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char *Help = R"(Использование: school-test --check ФАЙЛ
       school-test --seal ФАЙЛ -o КОПИЯ
       school-test --export test20|test10 [-o ФАЙЛ]

Тест учителя в файле GIFT (тот, что принимает Moodle), в UTF-8 или
Windows-1251.

  --check ФАЙЛ          проверить тест: каждая ошибка со строкой и столбцом;
                        у хорошего файла — строка о вариантах, вопросах и
                        оценках. Код выхода 1, если есть ошибки.
  --seal ФАЙЛ -o КОПИЯ  записать копию теста для компьютеров учеников, в
                        которой верные ответы не видны в текстовом редакторе.
  --export ТЕСТ         написать встроенный тест (test20 или test10) в формате
                        GIFT, с его названием и оценками: в ФАЙЛ после -o, иначе
                        в стандартный вывод.
)";

enum class Action { Window, Check, Seal, Export, Help };

struct Options
{
    Action action = Action::Window;
    std::string input;  // the file, or the built-in test's name
    std::string output; // after -o
};

bool parse(int argc, char *argv[], Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&](std::string &into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        const Action before = options.action;
        if (argument == "--help" || argument == "-h")
            options.action = Action::Help;
        else if (argument == "--check" && value(options.input))
            options.action = Action::Check;
        else if (argument == "--seal" && value(options.input))
            options.action = Action::Seal;
        else if (argument == "--export" && value(options.input))
            options.action = Action::Export;
        else if (argument == "-o" && options.output.empty() && value(options.output))
            continue;
        else if (!argument.starts_with('-') && options.action == Action::Window)
            continue; // the window's
        else
            return false;
        if (before != Action::Window)
            return false;
    }
    if (options.action == Action::Seal && options.output.empty())
        return false;
    return options.action != Action::Check || options.output.empty();
}

void printProblems(const std::string &file, const std::vector<TestProblem> &problems)
{
    for (const TestProblem &problem : problems) {
        std::cout << file << ": ";
        if (problem.line > 0)
            std::cout << "строка " << problem.line << ", столбец " << problem.column << ": ";
        std::cout << problem.message << '\n';
    }
    std::cout << "В файле " << countOf(static_cast<int>(problems.size()), "ошибка", "ошибки", "ошибок")
              << ": тест не принят.\n";
}

std::string summary(const TeacherTest &test)
{
    const int variants = static_cast<int>(test.variants.size());
    std::string line = "Тест «" + test.title + "»: " + countOf(variants, "вариант", "варианта", "вариантов") + " по " +
                       countOf(test.questionCount(), "вопросу", "вопроса", "вопросов") + ", оценки:";
    for (const TeacherGradeBand &band : test.gradeBands)
        line += " «" + band.mark + "» от " + std::to_string(band.low) + (&band == &test.gradeBands.back() ? ";" : ",");
    return line + " отпечаток " + testFingerprint(test) + ".";
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(CommandLine::path(path), std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (out)
        return true;
    std::cerr << "school-test: не удалось записать " << path << '\n';
    return false;
}

int check(const std::string &file)
{
    const TestReading reading = readTestFile(CommandLine::path(file));
    if (!reading.ok()) {
        printProblems(file, reading.problems);
        return 1;
    }
    std::cout << summary(reading.test) << '\n';
    return 0;
}

int seal(const std::string &file, const std::string &output)
{
    const std::filesystem::path path = CommandLine::path(file), outputPath = CommandLine::path(output);
    std::error_code error;
    if (std::filesystem::equivalent(path, outputPath, error)) {
        std::cerr << "school-test: копия записывается в другой файл, не в " << file << '\n';
        return 2;
    }
    std::string bytes, reason;
    if (!readWholeFile(path, bytes, reason)) {
        printProblems(file, {{0, 0, reason}});
        return 1;
    }
    const SealedCopy copy = sealTestBytes(bytes, titleOfFile(path));
    if (!copy.problems.empty()) {
        printProblems(file, copy.problems);
        return 1;
    }
    if (!writeFile(output, copy.bytes))
        return 1;
    std::cout << summary(readTestBytes(copy.bytes, {}).test) << '\n' << "Копия для учеников: " << output << '\n';
    return 0;
}

int exportBuiltIn(const std::string &name, const std::string &output)
{
    for (const BuiltInTest &builtIn : BuiltInTests)
        if (builtIn.name == name) {
            const std::string text = giftText(teacherTestOf(*builtIn.definition, builtIn.name));
            if (!output.empty())
                return writeFile(output, text) ? 0 : 1;
            std::cout << text;
            return 0;
        }
    std::cerr << "school-test: встроенного теста «" << name << "» нет; есть test20 и test10\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const ConsoleOutput console;
    CommandLine commandLine(argc, argv);
    Options options;
    if (!parse(commandLine.argc(), commandLine.argv(), options)) {
        std::cerr << Help;
        return 2;
    }
    switch (options.action) {
    case Action::Help:
        std::cout << Help;
        return 0;
    case Action::Check:
        return check(options.input);
    case Action::Seal:
        return seal(options.input, options.output);
    case Action::Export:
        return exportBuiltIn(options.input, options.output);
    case Action::Window:
        break;
    }
    return runTestWindow(commandLine.argc(), commandLine.argv());
}
