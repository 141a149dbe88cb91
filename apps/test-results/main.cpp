// test-results: sums up the results files collected from test20 and test10.
#include "analysis/RegularFile.h"
#include "content/BuiltInTests.h"
#include "reports/OutputGuard.h"
#include "reports/Reports.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <getopt.h>

#ifdef _WIN32
#include <windows.h>
#endif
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

bool writeTo(const std::string &path, void (*write)(std::ostream &, const Report &), const Report &report)
{
    std::ofstream out(path, std::ios::binary);
    if (out)
        write(out, report);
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
#ifdef _WIN32
    ::SetConsoleOutputCP(CP_UTF8); // the Russian output reads right in a Windows console
#endif
    static char outputBuffer[1 << 16]; // the table of a whole school is long
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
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
    const std::vector<std::filesystem::path> paths(argv + optind, argv + argc);

    std::vector<std::string> roster;
    if (!rosterPath.empty()) {
        std::string refusal;
        const auto bytes = readRegularFile(rosterPath, refusal);
        if (!bytes) {
            std::cerr << "test-results: не удалось прочитать список класса " << rosterPath << ": " << refusal << '\n';
            return 2;
        }
        roster = readRoster(*bytes);
    }

    const Summary summary = summarize(paths);
    for (const std::string *output : {&csvPath, &htmlPath, &itemsPath, &xlsxPath})
        if (const std::string why = output->empty() ? std::string() : whyNotAnOutput(*output, summary);
            !why.empty()) {
            std::cerr << "test-results: не перезаписываю " << *output << ": " << why << '\n';
            return 2;
        }
    const Report report = makeReport(summary, roster);
    printTable(std::cout, report);
    printQuestionResults(std::cout, report);
    printStudents(std::cout, report);
    std::cout.flush(); // the problems follow the table on a terminal too
    printProblems(std::cerr, summary);
    bool written = true;
    if (!csvPath.empty())
        written &= writeTo(csvPath, writeCsv, report);
    if (!htmlPath.empty())
        written &= writeTo(htmlPath, writeHtml, report);
    if (!itemsPath.empty())
        written &= writeTo(itemsPath, writeItemsCsv, report);
    if (!xlsxPath.empty()) {
#ifdef HAVE_XLSX
        const bool xlsxWritten = writeXlsx(xlsxPath, report);
#else
        const bool xlsxWritten = false;
#endif
        if (!xlsxWritten)
            std::cerr << "test-results: не удалось записать " << xlsxPath << '\n';
        written &= xlsxWritten;
    }
    return summary.allSound() && written ? 0 : 1;
}
