// test-results: sums up the results files collected from test20 and test10.
#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "RegularFile.h"
#include "Reports.h"
#include "Students.h"
#ifdef HAVE_XLSX
#include "WorkbookFile.h"
#endif

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <getopt.h>
#include <iostream>

namespace {

constexpr const char *Help = R"(Использование: test-results [--csv ФАЙЛ] [--html ФАЙЛ] [--items ФАЙЛ]
                    [--xlsx ФАЙЛ] [--roster ФАЙЛ] [ПУТЬ...]

Сводка файлов результатов, которые оставляют программы test20 и test10.
ПУТЬ — файл результатов или папка: из папки берутся все файлы
результатов, и с окончанием .txt, и без него (у длинного имени ученика
окончание обрезается); прочие файлы папки называются пропущенными. Без
путей берётся текущая папка.

Печатает таблицу всех записей (ученик, номер записи в его файле, тест,
вариант, неправильные и правильные ответы, оценка, ответы по вопросам) и
проверяет каждую: сходятся ли счёт с ответами и оценка со счётом. Затем
для каждого теста и варианта — средний балл, SD, оценки, надёжность
KR-20 и её стандартная ошибка SEM, и по каждому вопросу (самые трудные
первыми) доля верных, дискриминация (корреляция вопроса с остальными) и
индекс 27% (доля верных у лучших 27% минус у худших) с замечаниями.
Надёжность, дискриминация и индекс считаются от 10 записей.

  --csv ФАЙЛ    записать таблицу для электронной таблицы (CSV, UTF-8)
  --html ФАЙЛ   записать отчёт одной страницей с диаграммами
  --items ФАЙЛ  записать показатели вопросов (CSV): доля верных,
                дискриминация, индекс 27%, замечание
  --xlsx ФАЙЛ   записать всё одной книгой для электронной таблицы: записи,
                вопросы и учеников
  --roster ФАЙЛ список класса, по имени в строке (UTF-8 или Windows-1251):
                у кого нет записей и чьи записи не из списка
  --help        показать эту справку

Что не удалось прочитать, называется строкой «файл:строка: причина» и
пропускается; остальное всё равно сводится. Управляющие знаки в именах
и строках файлов показываются видимыми, например \x1B. Файл, который
читается или хранит записи, отчётом не перезаписывается.
Код выхода: 0 — всё прочитано и сходится; 1 — что-то пропущено или не
сходится; 2 — неверный вызов.
)";

// Why `path` may not take a report: it is one of the files read, or holds
// results records of its own. Empty when it may.
std::string whyNotAnOutput(const std::string &path, const Summary &summary)
{
    std::error_code error;
    const std::filesystem::path output = CommandLine::path(path);
    if (!std::filesystem::exists(output, error))
        return {};
    for (const std::filesystem::path &input : summary.inputs)
        if (std::filesystem::equivalent(output, input, error))
            return "это один из прочитанных файлов";
    std::string refusal;
    if (const auto bytes = readRegularFile(output, refusal); bytes && !readResults(*bytes).records.empty())
        return "в нём записи результатов";
    return {};
}

bool writeTo(const std::string &path, void (*write)(std::ostream &, const Summary &), const Summary &summary)
{
    std::ofstream out(CommandLine::path(path), std::ios::binary);
    if (out)
        write(out, summary);
    out.close();
    if (!out) {
        std::cerr << "test-results: не удалось записать " << path << ": " << std::strerror(errno) << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const ConsoleOutput console;
    CommandLine commandLine(argc, argv);
    argc = commandLine.argc();
    argv = commandLine.argv();
    std::string csvPath, htmlPath, itemsPath, rosterPath, xlsxPath;
    const option options[] = {{"csv", required_argument, nullptr, 'c'},
                              {"html", required_argument, nullptr, 'w'},
                              {"items", required_argument, nullptr, 'i'},
                              {"roster", required_argument, nullptr, 'r'},
                              {"xlsx", required_argument, nullptr, 'x'},
                              {"help", no_argument, nullptr, 'h'},
                              {nullptr, 0, nullptr, 0}};
    opterr = 0; // the messages below are in Russian
    for (int opt; (opt = ::getopt_long(argc, argv, ":h", options, nullptr)) != -1;) {
        switch (opt) {
        case 'c': csvPath = optarg; break;
        case 'w': htmlPath = optarg; break;
        case 'i': itemsPath = optarg; break;
        case 'r': rosterPath = optarg; break;
        case 'x': xlsxPath = optarg; break;
        case 'h': std::cout << Help; return 0;
        case ':':
            std::cerr << "test-results: " << argv[optind - 1] << " ждёт имя файла (справка: test-results --help)\n";
            return 2;
        default:
            std::cerr << "test-results: неизвестный параметр " << argv[optind - 1]
                      << " (справка: test-results --help)\n";
            return 2;
        }
    }
    std::vector<std::filesystem::path> paths;
    std::transform(argv + optind, argv + argc, std::back_inserter(paths), CommandLine::path);

    const Summary summary = summarize(paths);
    for (const std::string *output : {&csvPath, &htmlPath, &itemsPath, &xlsxPath})
        if (const std::string why = output->empty() ? std::string() : whyNotAnOutput(*output, summary);
            !why.empty()) {
            std::cerr << "test-results: не перезаписываю " << *output << ": " << why << '\n';
            return 2;
        }
    printTable(std::cout, summary);
    printQuestionResults(std::cout, summary);
    std::vector<std::string> roster;
    if (!rosterPath.empty()) {
        std::string refusal;
        const auto bytes = readRegularFile(CommandLine::path(rosterPath), refusal);
        if (!bytes) {
            std::cerr << "test-results: не удалось прочитать список класса " << rosterPath << ": " << refusal << '\n';
            return 2;
        }
        roster = readRoster(*bytes);
    }
    const ClassView view = classView(summary, roster);
    printStudents(std::cout, view);
    std::cout.flush(); // the problems follow the table on a terminal too
    printProblems(std::cerr, summary);
    bool written = true;
    if (!csvPath.empty())
        written &= writeTo(csvPath, writeCsv, summary);
    if (!htmlPath.empty())
        written &= writeTo(htmlPath, writeHtml, summary);
    if (!itemsPath.empty())
        written &= writeTo(itemsPath, writeItemsCsv, summary);
    if (!xlsxPath.empty()) {
#ifdef HAVE_XLSX
        const bool xlsxWritten = writeWorkbookFile(CommandLine::path(xlsxPath), summary, view);
#else
        const bool xlsxWritten = false;
#endif
        if (!xlsxWritten)
            std::cerr << "test-results: не удалось записать " << xlsxPath << '\n';
        written &= xlsxWritten;
    }
    return summary.allSound() && written ? 0 : 1;
}
