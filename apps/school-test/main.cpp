// school-test: the teacher's own test in a GIFT file, checked, sealed for the
// students' computers, and the built-in tests written out as GIFT.
#include "console/CommandLine.h"
#include "console/ConsoleOutput.h"
#include "TestWindow.h"
#include "content/BuiltInTests.h"
#include "gift/BuiltInExport.h"
#include "gift/Fingerprint.h"
#include "gift/GiftWriter.h"
#include "gift/ProblemText.h"
#include "gift/RussianCount.h"
#include "gift/SealedTest.h"
#include "gift/TestFile.h"
#include "safewrite/OutputFile.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Printed to standard output for --help, and to the error output, with exit code 2, when parse
// refuses the call. The rules told here about -o and the exit codes are carried out by parse,
// mayReplace, seal and exportBuiltIn, so a change there needs its sentence changed here too.
constexpr const char *Help = R"(Использование: school-test [ФАЙЛ]
       school-test --check ФАЙЛ
       school-test --seal ФАЙЛ -o КОПИЯ
       school-test --export test20|test10 [-o ФАЙЛ]

Тест учителя в файле GIFT (тот, что принимает Moodle), в UTF-8 или
Windows-1251.

  ФАЙЛ                  провести тест из файла GIFT или запечатанной копии;
                        без него — единственный файл теста в текущей папке,
                        а если их нет или несколько, тот, что выберут.
  --check ФАЙЛ          проверить тест: каждая ошибка со строкой и столбцом;
                        у хорошего файла — строка о вариантах, вопросах и
                        оценках. Код выхода 1, если есть ошибки.
  --seal ФАЙЛ -o КОПИЯ  записать копию теста для компьютеров учеников, в
                        которой верные ответы не видны в текстовом редакторе.
  --export ТЕСТ         написать встроенный тест (test20 или test10) в формате
                        GIFT, с его названием и оценками: в ФАЙЛ после -o, иначе
                        в стандартный вывод.

Файл после -o заменяется, только если это запечатанная копия (для --seal)
или нетронутый выгруженный встроенный тест (для --export); любой другой
файл, в том числе сам тест, не перезаписывается (код выхода 2). Новый файл
пишется рядом и занимает место старого, только когда записан целиком.
)";

// Window doubles as "no option seen yet": parse starts from it and takes a bare file name only
// while it still stands.
enum class Action { Window, Check, Seal, Export, Help };

struct Options
{
    Action action = Action::Window;
    std::string input;  // the file, or the built-in test's name; empty: the window's choice
    std::string output; // after -o
};

// Reads the arguments in one pass and returns false for a wrong call, leaving the message to main.
// A chain entry whose value is missing falls through to the last else, since its argument begins
// with a dash, and is refused there.
bool parse(int argc, char *argv[], Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again. The
        // value may itself begin with a dash: in "--check --help" the file is called "--help".
        // Because --check, --seal and --export share options.input, naming two of them fails here
        // as well.
        const auto value = [&](std::string &into) {
            if (i + 1 >= argc || !into.empty()) // each given once
                return false;
            into = argv[++i];
            return true;
        };
        // The action as it stood before this argument, for the test that ends the loop body.
        const Action before = options.action;
        if (argument == "--help" || argument == "-h")
            options.action = Action::Help;
        else if (argument == "--check" && value(options.input))
            options.action = Action::Check;
        else if (argument == "--seal" && value(options.input))
            options.action = Action::Seal;
        else if (argument == "--export" && value(options.input))
            options.action = Action::Export;
        else if (argument == "-o" && value(options.output))
            continue;
        else if (!argument.starts_with('-') && options.action == Action::Window && options.input.empty())
            options.input = argument; // the test to give
        else
            return false;
        // Once an action is chosen, only -o may follow, and its branch leaves by continue before
        // this test. So "--seal a -o b" and "-o b --seal a" both pass, while "--help --check a" is
        // refused at --check.
        if (before != Action::Window)
            return false;
    }
    // -o belongs to --seal, which needs it, and to --export.
    if (options.action == Action::Seal || options.action == Action::Export)
        return options.action == Action::Export || !options.output.empty();
    // For the window, --check and --help a given -o makes the whole call wrong, rather than being
    // silently ignored.
    return options.output.empty();
}

// Goes to standard output, because the list of problems is the answer --check was asked for;
// refusals to write go to the error output.
void printProblems(const std::string &file, const std::vector<TestProblem> &problems)
{
    std::cout << problemText(file, problems);
}

std::string summary(const TeacherTest &test)
{
    // countOf is handed the three noun forms Russian uses after 1, 2 and 5.
    const int variants = static_cast<int>(test.variants.size());
    std::string line = "Тест «" + test.title + "»: " + countOf(variants, "вариант", "варианта", "вариантов") + " по " +
                       countOf(test.questionCount(), "вопросу", "вопроса", "вопросов") + ", оценки:";
    // The last band is told by its address, which works only because the loop variable refers to
    // the vector's own element; a copy would never match. Two bands read " «5» от 18, «4» от 14;".
    // With no bands the body does not run, so back() is not called on an empty vector.
    for (const TeacherGradeBand &band : test.gradeBands)
        line += " «" + band.mark + "» от " + std::to_string(band.low) + (&band == &test.gradeBands.back() ? ";" : ",");
    return line + " отпечаток " + testFingerprint(test) + ".";
}

// Every built-in test as --export writes it.
std::vector<std::string> builtInExports()
{
    std::vector<std::string> texts;
    // The texts must come from the same call exportBuiltIn makes, since they are compared byte for
    // byte. After a change to a built-in test, a file exported before it no longer matches and is
    // refused.
    for (const BuiltInTest &builtIn : BuiltInTests)
        texts.push_back(giftText(teacherTestOf(*builtIn.definition, builtIn.name)));
    return texts;
}

// Whether what lies at the output may be replaced: nothing, or a file that
// `isSameKind` knows as this program's output of the kind about to be
// written (a teacher's own test never is); false with the reason said.
template <class Kind>
bool mayReplace(const std::string &output, std::string_view kindName, Kind isSameKind)
{
    std::error_code error;
    // symlink_status does not follow a link, so a link to nothing counts as something lying there.
    // Any other failure to look also falls through to the reading below, which then decides.
    if (std::filesystem::symlink_status(CommandLine::path(output), error).type() == std::filesystem::file_type::not_found)
        return true;
    std::string bytes, reason;
    // A file that cannot be read is kept, as its kind cannot be told.
    if (!readWholeFile(CommandLine::path(output), bytes, reason)) {
        std::cerr << "school-test: не перезаписываю " << output << ": " << reason << '\n';
        return false;
    }
    if (isSameKind(bytes))
        return true;
    std::cerr << "school-test: не перезаписываю " << output << ": это не " << kindName
              << "; укажите после -o другое имя или удалите файл сами\n";
    return false;
}

// The bytes in the file, which takes the old one's place only once written
// whole and on the disk: a full disk or a crash leaves the old file as it was.
bool writeFile(const std::string &path, const std::string &bytes)
{
    OutputFile file(CommandLine::path(path));
    // The steps run in this order and stop at the first that fails, so replace is not reached
    // unless the writing succeeded, and file.error() speaks of the step that failed.
    if (file.create() && file.writeWith([&](std::ostream &out) { out << bytes; }) && file.replace())
        return true;
    std::cerr << "school-test: не удалось записать " << path << ": " << file.error() << '\n';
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

// Every check of the output and the source comes before the first write. Exit code 2 means the
// output is refused, 1 that the source is bad or the writing failed.
int seal(const std::string &file, const std::string &output)
{
    const std::filesystem::path path = CommandLine::path(file), outputPath = CommandLine::path(output);
    std::error_code error;
    // Compares the files themselves, not their names, so "a.gift" and "./a.gift" are found equal.
    // This must come before mayReplace, which would let a sealed copy be written over itself. When
    // the output does not exist yet, the call sets error and returns false, and the work goes on.
    if (std::filesystem::equivalent(path, outputPath, error)) {
        std::cerr << "school-test: копия записывается в другой файл, не в " << file << '\n';
        return 2;
    }
    if (!mayReplace(output, "запечатанная копия теста", [](std::string_view bytes) { return isSealed(bytes); }))
        return 2;
    std::string bytes, reason;
    if (!readWholeFile(path, bytes, reason)) {
        // A failed reading has no place in the text, so zeros stand before the reason.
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
    // The summary is made from the sealed bytes read back, not from the source, so the line and
    // its fingerprint describe what the students will get.
    std::cout << summary(readTestBytes(copy.bytes, {}).test) << '\n' << "Копия для учеников: " << output << '\n';
    return 0;
}

int exportBuiltIn(const std::string &name, const std::string &output, ConsoleOutput &console)
{
    for (const BuiltInTest &builtIn : BuiltInTests)
        if (builtIn.name == name) {
            const std::string text = giftText(teacherTestOf(*builtIn.definition, builtIn.name));
            if (output.empty()) {
                console.forReport(); // its CR LF as they are, no CR added on Windows
                std::cout << text;
                return 0;
            }
            // The file is compared with all built-in tests, not just the one asked for: an
            // untouched export of test10 may be replaced by test20, but one changed byte is enough
            // for a refusal.
            const std::vector<std::string> exports = builtInExports();
            if (!mayReplace(output, "выгруженный встроенный тест (его изменили, или это другой файл)", [&](std::string_view bytes) {
                    return std::find(exports.begin(), exports.end(), bytes) != exports.end();
                }))
                return 2;
            return writeFile(output, text) ? 0 : 1;
        }
    std::cerr << "school-test: встроенного теста «" << name << "» нет; есть test20 и test10\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    ConsoleOutput console;
    // From here on the arguments are taken from commandLine, not from main's parameters, so parse
    // and runTestWindow see the same ones.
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
        return exportBuiltIn(options.input, options.output, console);
    case Action::Window:
        break;
    }
    // Only Action::Window gets this far. An empty optional, not an empty path, tells runTestWindow
    // that no file was named.
    std::optional<std::filesystem::path> file;
    if (!options.input.empty())
        file = CommandLine::path(options.input);
    return runTestWindow(commandLine.argc(), commandLine.argv(), file);
}
