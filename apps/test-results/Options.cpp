/*
 * Reads the command line with getopt_long, driven by a table in which each row holds an option's
 * name, whether it takes a value, and the function that stores it. readOptions builds getopt's own
 * table from those rows, and the number getopt returns leads back to the row. Values gather in a
 * Reading; what is left on the command line becomes the paths, and the reports are put in a fixed
 * order last. Help or the first wrong argument ends the reading at once with an exit status.
 */
#include "Options.h"

#include "console/CommandLine.h"

#include <algorithm>
#include <getopt.h>
#include <iostream>
#include <iterator>
#include <map>
#include <utility>

namespace {

// This text is not made from the Rules table, so a new row there needs its own lines here, both in
// the usage at the top and in the list of options.
constexpr const char *Help = R"(Использование: test-results [--csv ФАЙЛ] [--html ФАЙЛ] [--items ФАЙЛ]
                    [--xlsx ФАЙЛ] [--csv-format ФОРМАТ] [--roster [КЛАСС=]ФАЙЛ]...
                    [--class КЛАСС] [--first-attempts] [--wide] [--test ФАЙЛ]...
                    [--] [ПУТЬ...]

Сводка файлов результатов, которые оставляют программы test20, test10
и school-test.
ПУТЬ — файл результатов или папка: из папки берутся все файлы
результатов, и с окончанием .txt, и без него (у длинного имени ученика
окончание обрезается), и из папок в ней: класс ученика — папка, где
лежит его файл (8А, 8Б); прочие файлы называются пропущенными, кроме
отчётов test-results и запечатанных копий тестов: они обходятся молча.
Без путей берётся текущая папка. Ученик — имя в классе: одно имя в двух классах — два ученика.

Сначала печатается журнал: по каждому ученику и тесту число попыток,
оценка и верные ответы первой, последней и лучшей попытки; записи,
которые не сходятся, не учитываются и называются. Если записи ученика
из нескольких файлов, у каждой попытки названы файл и номер записи в нём
(номер считает все записи файла, и повреждённые). Сразу за журналом —
кто получил «2» (по лучшей попытке), по тесту и классу, и классы рядом
по каждому тесту, который писали два класса и больше (варианты вместе):
записей, верных в среднем, доля каждой оценки, средняя оценка.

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
угадывания» — верных меньше, чем при случайном выборе (1 из числа
вариантов). При KR-20 ниже 0,5 — замечание о надёжности: SEM — на сколько
верных ответов может ошибаться балл. Показатели даются для всех и по каждому классу.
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
  --test ФАЙЛ   файл своего теста учителя (GIFT или запечатанная копия):
                его записи сверяются с ним — варианты, оценки и число
                вопросов. Запись своего теста, файл которого не назван,
                всё равно учитывается в журнале, с заметкой о том, что файла
                нет. Две версии теста с одним названием различаются по
                отпечатку. Файлов может быть несколько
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

// The argument a wrong call stumbled on, named whole: "-data.txt", not "-d".
std::string wrongArgument(int argc, char *argv[])
{
    // For an unknown short option optopt holds its letter, and for an unknown long one it is 0.
    // Inside a cluster getopt has not yet moved optind on, which is why the search goes as far as
    // argv[optind]: for "-data.txt" alone optind is still 1, and argv[1] is found by its "d". Long
    // options and a lone "-" are passed over.
    if (optopt != 0)
        for (int i = 1; i < std::min(optind + 1, argc); ++i) {
            const std::string_view argument = argv[i];
            if (argument.size() > 1 && argument[0] == '-' && argument[1] != '-'
                && argument.find(static_cast<char>(optopt)) != std::string_view::npos)
                return argv[i];
        }
    // Long options end here: getopt has already stepped past them, so "--csv" without its value is
    // the argument before optind. The clamp needs argc of at least 2, which holds because getopt
    // must have stumbled on some argument before this is called.
    return argv[std::clamp(optind - 1, 1, argc - 1)];
}

// The options as they are read: the reports' paths are put in order at the end.
struct Reading
{
    Options options;
    std::map<ReportKind, std::string> reportPaths{}; // the last one named of each
};

// An option: its name, whether it takes a value, and what it does with it;
// false for a value it refuses, having said why.
struct OptionRule
{
    // Without the leading dashes, as getopt_long wants it.
    const char *name;
    bool takesValue;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach
    // their target only through reading. The value is null for an option that takes none; such
    // rules must not look at it.
    bool (*take)(Reading &reading, const char *value);
};

// The kind is a template argument because a captureless function has no other way to carry it:
// each report option gets a function of its own whose address fits OptionRule::take.
template <ReportKind Kind>
bool takeReport(Reading &reading, const char *value)
{
    reading.reportPaths[Kind] = value;
    return true;
}

// A row's position is its getopt number, worked out afresh on each call, so rows may be added or
// moved freely. When an option is repeated, --roster and --test add to their lists, while the
// others that take a value keep the last one.
const OptionRule Rules[] = {
    {"csv", true, takeReport<ReportKind::RecordsCsv>},
    {"html", true, takeReport<ReportKind::Page>},
    {"items", true, takeReport<ReportKind::ItemsCsv>},
    {"roster", true, [](Reading &r, const char *value) { r.options.classLists.emplace_back(value); return true; }},
    {"xlsx", true, takeReport<ReportKind::Workbook>},
    {"csv-format", true, [](Reading &r, const char *value) {
         // A rule that refuses its value must print the reason itself, since readOptions only
         // turns the false into exit status 2.
         if (const auto format = csvFormatNamed(value)) {
             r.options.csvFormat = *format;
             return true;
         }
         std::cerr << "test-results: --csv-format бывает russian или international, не «" << value
                   << "» (справка: test-results --help)\n";
         return false;
     }},
    {"class", true, [](Reading &r, const char *value) { r.options.onlyClass = value; return true; }},
    {"first-attempts", false, [](Reading &r, const char *) { r.options.report.firstAttempts = true; return true; }},
    {"wide", false, [](Reading &r, const char *) { r.options.wide = true; return true; }},
    {"test", true, [](Reading &r, const char *value) { r.options.testFiles.push_back(CommandLine::path(value)); return true; }},
};

constexpr int FirstRule = 256; // getopt's value for the first rule, past every character

// The reports' options in the order their refusals and messages name them.
constexpr std::pair<ReportKind, const char *> ReportNames[] = {
    {ReportKind::RecordsCsv, "--csv"}, {ReportKind::Page, "--html"}, {ReportKind::ItemsCsv, "--items"},
    {ReportKind::Workbook, "--xlsx"}};

} // namespace

// Call this once, before anything else uses getopt: it works through getopt's global variables
// optind, optarg, optopt and opterr and does not reset the position.
std::variant<Options, int> readOptions(int argc, char *argv[])
{
    std::vector<option> longOptions;
    // The number is 256 plus the row: --html, in row 1, becomes 257 and is looked up again as
    // Rules[257 - 256]. It cannot be mistaken for 'h', ':' or '?', which are all below 256.
    for (const OptionRule &rule : Rules)
        longOptions.push_back({rule.name, rule.takesValue ? required_argument : no_argument, nullptr,
                               FirstRule + static_cast<int>(&rule - Rules)});
    // Help is kept out of Rules because it ends the call; sharing 'h' lets --help and -h meet in
    // one case below.
    longOptions.push_back({"help", no_argument, nullptr, 'h'});
    // getopt_long finds the end of the table by this row of zeros.
    longOptions.push_back({nullptr, 0, nullptr, 0});
    Reading reading;
    opterr = 0; // the messages below are in Russian
    // The colon that opens ":h" makes getopt return ':' for a missing value; without it that case
    // would come back as '?' and be called an unknown option.
    for (int opt; (opt = ::getopt_long(argc, argv, ":h", longOptions.data(), nullptr)) != -1;) {
        if (opt >= FirstRule) {
            if (!Rules[opt - FirstRule].take(reading, optarg))
                return 2;
            continue;
        }
        switch (opt) {
        // Arguments are judged from left to right, so "--help --bad" prints the help and returns
        // 0, while "--bad --help" returns 2.
        case 'h': std::cout << Help; return 0;
        case ':':
            std::cerr << "test-results: " << wrongArgument(argc, argv) << " ждёт значение (справка: test-results --help)\n";
            return 2;
        // Besides unknown names, getopt brings here a shortened name that fits several options and
        // a value given to an option that takes none, as in "--wide=1".
        default:
            std::cerr << "test-results: неизвестный параметр «" << wrongArgument(argc, argv)
                      << "»; файл с таким именем назовите после «--» (справка: test-results --help)\n";
            return 2;
        }
    }
    Options &options = reading.options;
    // getopt_long moves plain arguments behind the options as it reads, so from optind on only
    // paths remain: "a.txt --wide b.txt" gives a.txt and b.txt. After "--" everything counts as a
    // path.
    std::transform(argv + optind, argv + argc, std::back_inserter(options.paths), CommandLine::path);
    // The order comes from ReportNames, not from the command line: "--html a --csv b" still puts
    // --csv first. Looking up a report that was not named creates an empty path in the map, which
    // the condition then skips; a report given an empty name is dropped the same way.
    for (const auto &[kind, name] : ReportNames)
        if (const std::string &path = reading.reportPaths[kind]; !path.empty())
            options.outputs.push_back({name, path, CommandLine::path(path), CommandLine::namesStandardOutput(path), kind});
    return options;
}
