// test-results: sums up the results files collected from test20 and test10.
#include "Options.h"

#include "owntests/OwnTestFiles.h"

#include "console/CommandLine.h"
#include "console/ConsoleOutput.h"
#include "safewrite/ReportInWriting.h"
#include "reports/Reports.h"
#include "analysis/RegularFile.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <system_error>

namespace {

// "8А=список.txt" names the class; a path that is a file is taken whole.
std::pair<std::string, std::string> classAndPath(const std::string &argument)
{
    const std::size_t equals = argument.find('=');
    std::error_code error;
    if (equals == std::string::npos || equals == 0 || std::filesystem::exists(CommandLine::path(argument), error))
        return {{}, argument};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// Each --roster's class list into the report's options, and its path, never
// to be written over; false when one could not be read, said why.
bool readClassLists(Options &options, std::vector<std::filesystem::path> &paths)
{
    for (const std::string &argument : options.classLists) {
        const auto [className, path] = classAndPath(argument);
        std::string refusal;
        auto list = readClassListFile(CommandLine::path(path), className, refusal);
        if (!list) {
            std::cerr << "test-results: не удалось прочитать список класса " << path << ": " << refusal << '\n';
            return false;
        }
        options.report.classLists.push_back(std::move(*list));
        paths.push_back(CommandLine::path(path));
    }
    return true;
}

// Each report written in its old file's place, or why not; false when
// any was not.
bool putInPlace(std::deque<ReportInWriting> &reports, std::size_t cutInWorkbook)
{
    bool written = true;
    for (ReportInWriting &r : reports) {
        if (r.output().kind == ReportKind::Workbook && cutInWorkbook > 0)
            std::cerr << "test-results: " << r.output().path
                      << ": текст длиннее 32 767 знаков, предела ячейки, обрезан в ячейках: " << cutInWorkbook
                      << " (в конце «…»)\n";
        if (r.putInPlace())
            continue;
        std::cerr << "test-results: не удалось записать " << r.output().path
                  << (r.error().empty() ? "" : ": " + r.error()) << (r.replacesAFile() ? "; прежний файл не тронут" : "")
                  << '\n';
        written = false;
    }
    return written;
}

// The report made, each report written into its new file in the order
// named, the console's tables and the problems printed, then the reports put
// in place; false when a report was not written. The problems follow the
// workbook, whose library is silenced while it writes.
bool reportAndPrint(const Options &options, const Summary &summary, ConsoleOutput &console)
{
    const auto whyNone = options.outputs.empty() ? std::nullopt : whyNoReport(summary);
    std::deque<ReportInWriting> reports;
    if (!whyNone)
        for (const NamedOutput &output : options.outputs)
            reports.emplace_back(output);
    const Report report = makeReport(summary, options.report);
    std::size_t cutInWorkbook = 0;
    for (ReportInWriting &r : reports) {
        if (r.output().standardOutput)
            console.forReport();
        r.write(reportWriter(r.output().kind, summary, &report, options.csvFormat, &cutInWorkbook));
    }
    if (std::none_of(options.outputs.begin(), options.outputs.end(), [](const NamedOutput &o) { return o.standardOutput; })) {
        printGradebook(std::cout, report, options.wide);
        printDirectAnswers(std::cout, report, options.wide);
        printTable(std::cout, report, options.wide);
        printQuestionResults(std::cout, report, options.wide);
        printStudents(std::cout, report);
        std::cout.flush(); // the problems follow the table on a terminal too
    }
    printProblems(std::cerr, summary);
    if (whyNone)
        std::cerr << "test-results: " << *whyNone << '\n';
    return putInPlace(reports, cutInWorkbook) && !whyNone;
}

// The whole run but the output's last flush; gives the exit status.
int summarizeAndReport(int argc, char *argv[], ConsoleOutput &console)
{
    CommandLine commandLine(argc, argv);
    auto read = readOptions(commandLine.argc(), commandLine.argv());
    if (const int *status = std::get_if<int>(&read))
        return *status;
    Options &options = std::get<Options>(read);
    std::vector<std::filesystem::path> classListPaths;
    if (!readClassLists(options, classListPaths))
        return 2;
    std::vector<RecordedTest> givenTests;
    if (const std::string problems = readOwnTests(options.testFiles, givenTests, "test-results: "); !problems.empty()) {
        std::cerr << problems;
        return 2;
    }
    const Summary summary = summarize(options.paths, options.onlyClass, givenTests, isToolsOwnFile);
    if (!options.onlyClass.empty() && summary.files.empty()) { // a class mistyped, most likely
        std::cerr << "test-results: нет файлов результатов класса «" << options.onlyClass
                  << "»: класс — папка с файлами учеников (справка: test-results --help)\n";
        return 2;
    }
    if (const auto refusal = refusedOutput(options.outputs, summary, classListPaths)) {
        std::cerr << "test-results: " << *refusal << '\n';
        return 2;
    }
    const bool written = reportAndPrint(options, summary, console);
    if (summary.anyFileTwice())
        return 3;
    return summary.allSound() && written ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    ConsoleOutput console;
    const int status = summarizeAndReport(argc, argv, console);
    if (const auto failure = console.finish()) {
        std::cerr << "test-results: не удалось записать стандартный вывод: " << *failure << '\n';
        return 2;
    }
    return status;
}
