// test-results: sums up the results files collected from test20 and test10.
#include "analysis/RegularFile.h"
#include "reports/OutputChecks.h"
#include "reports/OutputFile.h"
#include "reports/Reports.h"

#include <cstdio>
#include <functional>
#include <getopt.h>
#include <map>

#ifdef _WIN32
#include <windows.h>
#endif
#include <iostream>

namespace {

constexpr const char *Help = R"(Использование: test-results [--csv ФАЙЛ] [--html ФАЙЛ] [--items ФАЙЛ]
                    [--xlsx ФАЙЛ] [--csv-format ФОРМАТ] [--roster ФАЙЛ]
                    [ПУТЬ...]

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
  --html ФАЙЛ   записать отчёт одной страницей с диаграммами: показатели,
                затем записи; в печати умещается на A4, на каждом листе
                дата и номер страницы
  --items ФАЙЛ  записать показатели вопросов (CSV): доля верных,
                дискриминация, индекс 27%, замечание
  --csv-format ФОРМАТ
                russian (по умолчанию): ячейки CSV через «;», дробные с
                запятой, как открывает файл таблица на русском языке;
                international: через «,», дробные с точкой
  --xlsx ФАЙЛ   записать всё одной книгой для электронной таблицы: записи
                со столбцом 0/1 на вопрос, сводку тестов и вариантов
                (средний балл, SD, оценки, KR-20, SEM), вопросы и учеников
  --roster ФАЙЛ список класса, по имени в строке (UTF-8 или Windows-1251):
                у кого нет записей и чьи записи не из списка
  --help        показать эту справку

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
Код выхода: 0 — всё прочитано и сходится, отчёты записаны; 1 — что-то
пропущено или не сходится, или отчёт не записан; 2 — неверный вызов, в том
числе отчёт, который нельзя записать (ничего не записано); 3 — один файл
встретился под двумя именами (его записи посчитаны один раз), прочее как
при коде 1.
)";

// Each report goes to a new file that takes the old one's place only when
// it is whole; on failure the old file stays.
bool writeReport(const Output &output, const std::function<bool(OutputFile &)> &write)
{
    std::error_code error;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(output.path, error));
    OutputFile file(output.path);
    if (file.create() && write(file) && file.replace())
        return true;
    std::cerr << "test-results: не удалось записать " << output.path
              << (file.error().empty() ? "" : ": " + file.error())
              << (existed ? "; прежний файл не тронут" : "") << '\n';
    return false;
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
    CsvFormat csvFormat = CsvFormat::Russian;
    const option options[] = {{"csv", required_argument, nullptr, 'c'},
                              {"html", required_argument, nullptr, 'w'},
                              {"items", required_argument, nullptr, 'i'},
                              {"roster", required_argument, nullptr, 'r'},
                              {"xlsx", required_argument, nullptr, 'x'},
                              {"csv-format", required_argument, nullptr, 'f'},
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
        case 'f':
            if (const auto format = csvFormatNamed(optarg)) {
                csvFormat = *format;
                break;
            }
            std::cerr << "test-results: --csv-format бывает russian или international, не «" << optarg
                      << "» (справка: test-results --help)\n";
            return 2;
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

    std::vector<Output> outputs;
    for (const auto &[option, path] : {std::pair{"--csv", &csvPath}, {"--html", &htmlPath}, {"--items", &itemsPath},
                                       {"--xlsx", &xlsxPath}})
        if (!path->empty())
            outputs.push_back({option, *path});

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
    if (const auto refusal = refusedOutput(outputs, summary, rosterPath)) {
        std::cerr << "test-results: " << *refusal << '\n';
        return 2;
    }
    const Report report = makeReport(summary, roster);
    printTable(std::cout, report);
    printQuestionResults(std::cout, report);
    printStudents(std::cout, report);
    std::cout.flush(); // the problems follow the table on a terminal too
    printProblems(std::cerr, summary);
    const auto stream = [&](std::function<void(std::ostream &)> write) {
        return [write](OutputFile &file) { return file.writeWith(write); };
    };
    const std::map<std::string_view, std::function<bool(OutputFile &)>> writers = {
        {"--csv", stream([&](std::ostream &out) { writeCsv(out, report, csvFormat); })},
        {"--html", stream([&](std::ostream &out) { writeHtml(out, report); })},
        {"--items", stream([&](std::ostream &out) { writeItemsCsv(out, report, csvFormat); })},
        {"--xlsx", [&]([[maybe_unused]] OutputFile &file) {
#ifdef HAVE_XLSX
             std::size_t cut = 0;
             const bool written = writeXlsx(file.temporaryPath().string(), report, &cut);
             if (cut > 0)
                 std::cerr << "test-results: " << xlsxPath
                           << ": текст длиннее 32 767 знаков, предела ячейки, обрезан в ячейках: " << cut
                           << " (в конце «…»)\n";
             return written;
#else
             return false;
#endif
         }},
    };
    bool written = true;
    if (const auto why = outputs.empty() ? std::nullopt : whyNoReport(summary)) {
        std::cerr << "test-results: " << *why << '\n';
        written = false;
    } else {
        for (const Output &output : outputs)
            written &= writeReport(output, writers.at(output.option));
    }
    if (summary.anyFileTwice())
        return 3;
    return summary.allSound() && written ? 0 : 1;
}
