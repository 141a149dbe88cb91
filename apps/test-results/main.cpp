// test-results: sums up the results files collected from test20 and test10.
#include "console/CommandLine.h"
#include "console/ConsoleOutput.h"
#include "analysis/RegularFile.h"
#include "safewrite/OutputChecks.h"
#include "safewrite/OutputFile.h"
#include "reports/Reports.h"
#include "reports/RowChunks.h"
#include "reports/WorkbookFile.h"

#include <cstdio>
#include <algorithm>
#include <deque>
#include <functional>
#include <getopt.h>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

#include <iostream>

namespace {

constexpr const char *Help = R"(Использование: test-results [--csv ФАЙЛ] [--html ФАЙЛ] [--items ФАЙЛ]
                    [--xlsx ФАЙЛ] [--csv-format ФОРМАТ] [--roster [КЛАСС=]ФАЙЛ]...
                    [--class КЛАСС] [--first-attempts] [--wide] [--] [ПУТЬ...]

Сводка файлов результатов, которые оставляют программы test20 и test10.
ПУТЬ — файл результатов или папка: из папки берутся все файлы
результатов, и с окончанием .txt, и без него (у длинного имени ученика
окончание обрезается), и из папок в ней: класс ученика — папка, где
лежит его файл (8А, 8Б); прочие файлы называются пропущенными. Без путей
берётся текущая папка. Ученик — имя в классе: одно имя в двух классах —
два ученика.

Сначала печатается журнал: по каждому ученику и тесту число попыток,
оценка и верные ответы первой, последней и лучшей попытки; записи,
которые не сходятся, не учитываются и называются. Если записи ученика
из нескольких файлов, у каждой попытки названы файл и номер записи в нём
(номер считает все записи файла, и повреждённые).

Затем таблица всех записей (класс, ученик, номер записи в его файле,
тест, вариант, правильные ответы, оценка; с --wide и неправильные, и
ответы по вопросам), и каждая проверяется: сходятся ли счёт с ответами
и оценка со счётом. Затем
для каждого теста и варианта — средний балл, SD, оценки, надёжность
KR-20 и её стандартная ошибка SEM, и по каждому вопросу (самые трудные
первыми) доля верных, дискриминация (корреляция вопроса с остальными) и
индекс 27% (доля верных у лучших 27% минус у худших; записи с равным
счётом на границе группы входят в неё поровну долями) с замечаниями:
«слабо различает» — дискриминация ниже 0,20; «проверьте ключ» — ниже 0 при
5 и более неверных ответах; «слишком лёгкий» — верных больше 90%; «ниже
угадывания» — верных меньше, чем при случайном выборе (1 из 5). При KR-20
ниже 0,5 — замечание о надёжности: SEM — на сколько верных ответов может
ошибаться балл. Показатели даются для всех и по каждому классу.
Надёжность, дискриминация и индекс считаются от 10 записей.

  --csv ФАЙЛ    записать таблицу для электронной таблицы (CSV, UTF-8)
  --html ФАЙЛ   записать отчёт одной страницей с диаграммами: показатели,
                затем записи; в печати умещается на A4, на каждом листе
                дата и номер страницы
  --items ФАЙЛ  записать показатели вопросов (CSV): доля верных,
                дискриминация, индекс 27%, замечание
  --csv-format ФОРМАТ
                russian (по умолчанию): ячейки CSV через «;», дробные с
                запятой, как открывает файл таблица на русском языке;
                international: через «,», дробные с точкой
  --xlsx ФАЙЛ   записать всё одной книгой для электронной таблицы: журнал,
                записи со столбцом 0/1 на вопрос, сводку тестов и вариантов
                (средний балл, SD, оценки, KR-20, SEM), вопросы и списки
                классов
  --roster [КЛАСС=]ФАЙЛ
                список класса, по имени в строке (UTF-8 или Windows-1251);
                первая строка «Класс: 8А», КЛАСС= или имя файла, если так
                названа папка класса (9В.txt), называют класс, и список
                сверяется только с ним: у кого нет записей, у кого запись
                не сходится, у кого нет записи теста, данного классу, и чьи
                записи не из списка. Строки «Тест: test10» называют тесты,
                данные классу (иначе — те, что прошёл хоть кто-то в классе).
                Списков может быть несколько, по одному на класс
  --class КЛАСС только этот класс, во всём выводе и во всех отчётах
  --first-attempts  показатели вопросов только по первой попытке
                каждого ученика в каждом тесте
  --wide        строки во всю длину и ответы по вопросам (без --wide
                вывод умещается в 80 столбцов)
  --            дальше только пути, даже если начинаются с «-»
  --help        показать эту справку

ФАЙЛ «-» у --csv, --html и --items — стандартный вывод: отчёт выводится
туда вместо журнала и таблиц (test-results --csv - | sort); так выводится
только один отчёт.

Что не удалось прочитать, называется строкой «файл:строка: причина» и
пропускается; остальное всё равно сводится: целые записи вокруг
повреждённого участка (нулевых байтов, оставленных прерванной записью)
считаются, файл в UTF-8 читается с переводом. Файл, найденный под вторым
именем (ссылкой или дважды названный), читается один раз. Управляющие
знаки в именах и строках файлов показываются видимыми, например \x1B.

Отчёт пишется в новый файл рядом и заменяет прежний, только когда записан
целиком; при ошибке прежний остаётся как был. Существующий файл заменяется,
только если это прежний отчёт test-results; прочитанный файл, список
класса, не обычный файл и один путь для двух отчётов не перезаписываются.
Если названный путь не прочитан или не прочитано ни одной записи, отчёты
не пишутся.
Код выхода: 0 — всё прочитано и сходится, отчёты записаны (файл, который
вовсе не файл результатов, только назван пропущенным); 1 — файл
результатов не прочитан целиком или не сходится, или отчёт не записан; 2 — неверный вызов, в том
числе отчёт, который нельзя записать (ничего не записано), или не удалось
записать стандартный вывод (диск полон, вывод закрыт); 3 — один файл
встретился под двумя именами (его записи посчитаны один раз), прочее как
при коде 1.
)";

// Each report goes to a new file that takes the old one's place only when
// it is whole; on failure the old file stays. The new files are written
// while the console's table is printed, and put in place after it. A report
// sent to the standard output goes there in place of the tables.
class ReportInWriting
{
public:
    // How a report is written: through a stream, or, for the workbook, into
    // the new file by its name.
    struct Writer
    {
        std::function<void(std::ostream &)> stream;
        std::function<bool(OutputFile &)> file{};
    };

    ReportInWriting(const NamedOutput &output, ConsoleOutput &console)
        : m_output(output), m_console(console), m_existed(exists(output.file)), m_file(output.file)
    {
    }

    const NamedOutput &output() const { return m_output; }
    void write(const Writer &writer)
    {
        if (m_output.standardOutput) {
            m_console.forReport();
            writer.stream(std::cout); // a failure there is the output's, told at the end
            m_written = true;
        } else {
            m_written = m_file.create() && (writer.stream ? m_file.writeWith(writer.stream) : writer.file(m_file));
        }
    }

    bool putInPlace()
    {
        if (m_output.standardOutput || (m_written && m_file.replace()))
            return true;
        std::cerr << "test-results: не удалось записать " << m_output.path
                  << (m_file.error().empty() ? "" : ": " + m_file.error())
                  << (m_existed ? "; прежний файл не тронут" : "") << '\n';
        return false;
    }

private:
    static bool exists(const std::filesystem::path &path)
    {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(path, error));
    }

    const NamedOutput &m_output;
    ConsoleOutput &m_console;
    bool m_existed = false;
    OutputFile m_file;
    bool m_written = false;
};

// The argument a wrong call stumbled on, named whole: "-data.txt", not "-d".
std::string wrongArgument(int argc, char *argv[])
{
    if (optopt != 0)
        for (int i = 1; i < std::min(optind + 1, argc); ++i) {
            const std::string_view argument = argv[i];
            if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-'
                && argument.find(static_cast<char>(optopt)) != std::string_view::npos)
                return argv[i];
        }
    return argv[std::clamp(optind - 1, 1, argc - 1)];
}

// "8А=список.txt" names the class; a path that is a file is taken whole.
std::pair<std::string, std::string> classAndPath(const std::string &argument)
{
    const std::size_t equals = argument.find('=');
    std::error_code error;
    if (equals == std::string::npos || equals == 0 || std::filesystem::exists(CommandLine::path(argument), error))
        return {{}, argument};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The whole run but the output's last flush; gives the exit status.
int summarizeAndReport(int argc, char *argv[], ConsoleOutput &console)
{
    CommandLine commandLine(argc, argv);
    argc = commandLine.argc();
    argv = commandLine.argv();
    std::string csvPath, htmlPath, itemsPath, xlsxPath, onlyClass;
    std::vector<std::string> rosterArguments;
    ReportOptions reportOptions;
    bool wide = false;
    CsvFormat csvFormat = CsvFormat::Russian;
    const option options[] = {{"csv", required_argument, nullptr, 'c'},
                              {"html", required_argument, nullptr, 'w'},
                              {"items", required_argument, nullptr, 'i'},
                              {"roster", required_argument, nullptr, 'r'},
                              {"xlsx", required_argument, nullptr, 'x'},
                              {"csv-format", required_argument, nullptr, 'F'},
                              {"class", required_argument, nullptr, 'k'},
                              {"first-attempts", no_argument, nullptr, 'f'},
                              {"wide", no_argument, nullptr, 'W'},
                              {"help", no_argument, nullptr, 'h'},
                              {nullptr, 0, nullptr, 0}};
    opterr = 0; // the messages below are in Russian
    for (int opt; (opt = ::getopt_long(argc, argv, ":h", options, nullptr)) != -1;) {
        switch (opt) {
        case 'c': csvPath = optarg; break;
        case 'w': htmlPath = optarg; break;
        case 'i': itemsPath = optarg; break;
        case 'r': rosterArguments.push_back(optarg); break;
        case 'x': xlsxPath = optarg; break;
        case 'F':
            if (const auto format = csvFormatNamed(optarg)) {
                csvFormat = *format;
                break;
            }
            std::cerr << "test-results: --csv-format бывает russian или international, не «" << optarg
                      << "» (справка: test-results --help)\n";
            return 2;
        case 'k': onlyClass = optarg; break;
        case 'f': reportOptions.firstAttempts = true; break;
        case 'W': wide = true; break;
        case 'h': std::cout << Help; return 0;
        case ':':
            std::cerr << "test-results: " << wrongArgument(argc, argv) << " ждёт значение (справка: test-results --help)\n";
            return 2;
        default:
            std::cerr << "test-results: неизвестный параметр «" << wrongArgument(argc, argv)
                      << "»; файл с таким именем назовите после «--» (справка: test-results --help)\n";
            return 2;
        }
    }
    std::vector<std::filesystem::path> paths;
    std::transform(argv + optind, argv + argc, std::back_inserter(paths), CommandLine::path);

    std::vector<NamedOutput> outputs;
    for (const auto &[option, path] : {std::pair{"--csv", &csvPath}, {"--html", &htmlPath}, {"--items", &itemsPath},
                                       {"--xlsx", &xlsxPath}})
        if (!path->empty())
            outputs.push_back({option, *path, CommandLine::path(*path), CommandLine::namesStandardOutput(*path)});

    std::vector<std::filesystem::path> rosterPaths;
    for (const std::string &argument : rosterArguments) {
        const auto [className, path] = classAndPath(argument);
        std::string refusal;
        auto list = readClassListFile(CommandLine::path(path), className, refusal);
        if (!list) {
            std::cerr << "test-results: не удалось прочитать список класса " << path << ": " << refusal << '\n';
            return 2;
        }
        reportOptions.classLists.push_back(std::move(*list));
        rosterPaths.push_back(CommandLine::path(path));
    }

    const Summary summary = summarize(paths, onlyClass);
    if (!onlyClass.empty() && summary.files.empty()) { // a class mistyped, most likely
        std::cerr << "test-results: нет файлов результатов класса «" << onlyClass
                  << "»: класс — папка с файлами учеников (справка: test-results --help)\n";
        return 2;
    }
    for (const std::filesystem::path &rosterPath :
         rosterPaths.empty() ? std::vector<std::filesystem::path>{{}} : rosterPaths)
        if (const auto refusal = refusedOutput(outputs, summary, rosterPath)) {
            std::cerr << "test-results: " << *refusal << '\n';
            return 2;
        }
    // The records' CSV needs only the summary: it is written while the
    // report is made. The page and the questions' CSV are written beside the
    // console; the workbook after it, as its library is silenced while it
    // writes and would hide the problems printed beside it.
    enum class Stage { WithReportMade, WithConsole, AfterConsole };
    const auto stageOf = [](const ReportInWriting &r) {
        const std::string_view option = r.output().option;
        return option == "--csv" ? Stage::WithReportMade : option == "--xlsx" ? Stage::AfterConsole : Stage::WithConsole;
    };
    std::optional<Report> report;
    std::size_t cutInWorkbook = 0;
    const std::map<std::string_view, ReportInWriting::Writer> writers = {
        {"--csv", {[&](std::ostream &out) { writeCsv(out, summary, csvFormat); }}},
        {"--html", {[&](std::ostream &out) { writeHtml(out, *report); }}},
        {"--items", {[&](std::ostream &out) { writeItemsCsv(out, *report, csvFormat); }}},
        {"--xlsx", {{}, [&](OutputFile &file) {
             return writeWorkbookFile(file.temporaryPath(), *report, &cutInWorkbook);
         }}},
    };
    const auto whyNone = outputs.empty() ? std::nullopt : whyNoReport(summary);
    std::deque<ReportInWriting> reports;
    if (!whyNone)
        for (const NamedOutput &output : outputs)
            reports.emplace_back(output, console);
    // The records' CSV and the page lay out a million rows each while the
    // console's table is laid out: the three share the cores.
    const RowChunks::SharedCores sharedCores(
        1 + static_cast<unsigned>(std::count_if(reports.begin(), reports.end(), [](const auto &r) {
            const std::string_view option = r.output().option;
            return option == "--csv" || option == "--html";
        })));
    const auto writeReports = [&](Stage stage) {
        for (ReportInWriting &r : reports)
            if (stageOf(r) == stage)
                r.write(writers.at(r.output().option));
    };
    // Where no thread can be started, the reports are written after the console.
    const auto writeAside = [&](Stage stage) {
        if (std::none_of(reports.begin(), reports.end(), [&](const ReportInWriting &r) { return stageOf(r) == stage; }))
            return std::thread();
        try {
            return std::thread(writeReports, stage);
        } catch (const std::system_error &) {
            return std::thread();
        }
    };
    std::thread withReportMade = writeAside(Stage::WithReportMade);
    report.emplace(makeReport(summary, reportOptions));
    std::thread withConsole = writeAside(Stage::WithConsole);
    if (std::none_of(outputs.begin(), outputs.end(), [](const NamedOutput &o) { return o.standardOutput; })) {
        printGradebook(std::cout, *report, wide);
        printDirectAnswers(std::cout, *report, wide);
        printTable(std::cout, *report, wide);
        printQuestionResults(std::cout, *report, wide);
        printStudents(std::cout, *report);
        std::cout.flush(); // the problems follow the table on a terminal too
    }
    printProblems(std::cerr, summary);
    for (auto [writing, stage] : {std::pair{&withReportMade, Stage::WithReportMade}, {&withConsole, Stage::WithConsole}})
        if (writing->joinable())
            writing->join();
        else
            writeReports(stage);
    writeReports(Stage::AfterConsole);
    bool written = true;
    if (whyNone) {
        std::cerr << "test-results: " << *whyNone << '\n';
        written = false;
    }
    for (ReportInWriting &r : reports) {
        if (stageOf(r) == Stage::AfterConsole && cutInWorkbook > 0)
            std::cerr << "test-results: " << xlsxPath
                      << ": текст длиннее 32 767 знаков, предела ячейки, обрезан в ячейках: " << cutInWorkbook
                      << " (в конце «…»)\n";
        written &= r.putInPlace();
    }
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
