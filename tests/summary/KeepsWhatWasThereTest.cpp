// The teacher's tool run as a teacher may run it by mistake, over folders as
// crashes, links and editors leave them: the status and the messages say
// what happened, every record is counted once, and no file that was there
// before changes unless it is a report the run was asked to write.

#include "analysis/RegularFile.h"
#include "content/BuiltInTests.h"
#include "gift/TestFile.h"
#include "text/Cp1251.h"
#include "text/Utf8.h"
#include "support/Files.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"
#include "summary/RunTestResults.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Ivanov = encodeRecord(checkedRecordLines(Test10, 2, {1, 2, 3, 4, 5, 6, 7}));
const std::string Petrov = encodeRecord(checkedRecordLines(Test20, 1, questionsUpTo(18)));
const std::string Zeros(4096, '\0'); // what an interrupted write leaves on a USB stick

// What lies under the working folder: each file's bytes, each link's target.
std::map<std::string, std::string> folderContents()
{
    // Keyed by path and sorted, so two snapshots compare equal whatever order the directory
    // iterator delivers entries in.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(".")) {
        // Iterating "." yields "./r.csv"; normalising turns it into "r.csv", the spelling that
        // Case::written uses for its keys.
        const std::string path = entry.path().lexically_normal().string();
        // The status of the entry itself, not of what it points to. With the followed status a
        // link would look like a regular file, and replacing it by a copy of its target would go
        // unnoticed.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status))
            contents[path] = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            contents[path] = readFile(path);
        else
            contents[path] = fs::is_fifo(status) ? "a FIFO" : "a folder";
    }
    return contents;
}

std::vector<std::string> linesOf(const std::string &text)
{
    // A closing newline adds no empty element, and empty text gives an empty vector, so a case
    // that expects a silent run can leave its errors as {}.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Relative to the current folder, so it holds only while a CaseFolder is the working folder. The
// shell truncates the log on each run, so messages from earlierReports don't mix with those of the
// run being checked.
constexpr const char *ErrorLog = "../errors.log"; // beside the folder read, not in it

// A fresh folder for a case, with the error log beside it.
class CaseFolder
{
public:
    // m_scratch is constructed before this body runs, so "case" is created only once the scratch
    // directory has been set up. The extra level gives "../errors.log" a place that neither the
    // tool reading "." nor folderContents visits.
    CaseFolder()
    {
        fs::create_directory("case");
        fs::current_path("case");
    }

private:
    ScratchDirectory m_scratch;
};

// A report made by the tool itself, as an earlier run left it.
void earlierReports(const std::string &arguments)
{
    // runTestResults leaves the status alone when the pipe can't be opened, so -1 makes the check
    // below fail instead of passing on a stale zero.
    int status = -1;
    runTestResults(arguments, status, {}, ErrorLog);
    // A fatal assertion returns from this function only; the plant lambda that called it carries
    // on with its next step.
    ASSERT_EQ(status, 0) << arguments << ": " << readFile(ErrorLog);
}

struct Case
{
    const char *name;
    std::function<void()> plant;
    std::string arguments;
    int status;
    std::vector<std::string> errors; // the error output, line by line
    std::map<std::string, std::string> written{}; // each report written, with a text it holds
    std::string tableHolds{};
    std::string shellPrefix{};
    std::string shownNowhere{}; // a text neither the table nor a report written holds
};

// Runs the case in the working folder and checks the status, the messages
// and every file's bytes afterwards; gives the table printed.
std::string check(const Case &c)
{
    SCOPED_TRACE(c.name);
    c.plant();
    std::map<std::string, std::string> before = folderContents();
    int status = -1;
    const std::string table = runTestResults(c.arguments, status, c.shellPrefix, ErrorLog);
    EXPECT_EQ(status, c.status);
    std::vector<std::string> errors = linesOf(readFile(ErrorLog));
    EXPECT_EQ(errors, c.errors);
    if (!c.tableHolds.empty()) {
        EXPECT_NE(table.find(c.tableHolds), std::string::npos) << table.substr(0, 2000);
    }
    if (!c.shownNowhere.empty()) {
        EXPECT_EQ(table.find(c.shownNowhere), std::string::npos) << table.substr(0, 2000);
    }
    std::map<std::string, std::string> after = folderContents();
    for (const auto &[path, holds] : c.written) {
        EXPECT_NE(after[path].find(holds), std::string::npos) << path;
        if (!c.shownNowhere.empty()) {
            EXPECT_EQ(after[path].find(c.shownNowhere), std::string::npos) << path;
        }
        before.erase(path);
        after.erase(path);
    }
    EXPECT_EQ(after, before) << "no other file changed, none was added, no new file left half-written";
    return table;
}

class KeepsWhatWasThereTest : public ::testing::Test
{
};

TEST_F(KeepsWhatWasThereTest, ReadsAndOutputsLoseNothing)
{
    const std::string csvHeader = "\xEF\xBB\xBFУченик;Файл;Запись;Тест;Вариант";
    const auto longTable = [] {
        std::string records;
        for (int i = 0; i < 2000; ++i)
            records += Ivanov;
        writeFile("Ivanov.txt", records);
    };
    const Case cases[] = {
        {"five records, a NUL tail, one more",
         [] { writeFile("Ivanov.txt", Ivanov + Ivanov + Ivanov + Ivanov + Ivanov + Zeros + Ivanov); }, ". --csv out.csv",
         1, {"test-results: Ivanov.txt:86: повреждённый участок, 4096 байт"}, {{"out.csv", "Ivanov.txt;6;test10"}},
         "Записей: 6, файлов: 1"},
        {"a record cut by zeros, then a whole one",
         [] { writeFile("Ivanov.txt", Ivanov.substr(0, 100) + Zeros + Ivanov); }, "Ivanov.txt", 1,
         {"test-results: Ivanov.txt:7: повреждённый участок, 4122 байт",
          "test-results: Ivanov.txt:7: ожидалась строка «Отчет о вопросах (правильно \"+\"/неправильно \"-\"):», а "
          "стоит «Вариант 2»"},
         {}, "Записей: 1, файлов: 1"},
        {"a link and a hard link to one file",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             fs::create_symlink("Ivanov.txt", "Petrov.txt");
             fs::create_hard_link("Ivanov.txt", "Sidorov.txt");
         },
         ".", 3,
         {"test-results: Petrov.txt: ссылка на Ivanov.txt: её записи посчитаны под тем именем",
          "test-results: Sidorov.txt: один файл под двумя именами: Ivanov.txt и Sidorov.txt: записи показаны под "
          "каждым"},
         {}, "Записей: 1, файлов: 1"},
        {"a link in a class folder to a classmate's file",
         [] {
             fs::create_directory("8А");
             writeFile("8А/Иванов Иван.txt", Ivanov);
             fs::create_symlink("Иванов Иван.txt", "8А/Аверин Антон.txt");
             writeFile("../8a.txt", "Иванов Иван\r\n");
         },
         ". --roster 8А=../8a.txt --csv out.csv", 3,
         {"test-results: 8А/Аверин Антон.txt: ссылка на 8А/Иванов Иван.txt: её записи посчитаны под тем именем"},
         {{"out.csv", "\r\n8А;Иванов Иван;8А/Иванов Иван.txt;1;test10"}},
         "Список класса 8А: в списке 1, нет записей — 0, не из списка — 0", {}, "Аверин"},
        {"a hard link in a class folder",
         [] {
             fs::create_directory("8А");
             writeFile("8А/Иванов Иван.txt", Ivanov);
             fs::create_hard_link("8А/Иванов Иван.txt", "8А/Аверин Антон.txt");
         },
         ". --html page.html", 3,
         {"test-results: 8А/Иванов Иван.txt: один файл под двумя именами: 8А/Аверин Антон.txt и 8А/Иванов "
          "Иван.txt: записи показаны под каждым"},
         {{"page.html", "<td><span class=\"whole\">Иванов Иван</span><br><small>один файл под двумя именами: 8А/Аверин Антон.txt и 8А/Иванов "
                        "Иван.txt</small>"}},
         "\n      один файл под двумя именами: 8А/Аверин Антон.txt и 8А/Иванов Иван.txt\n"},
        {"a link to a private file elsewhere, and a private file under a results file's name",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("../shadow", "root:$y$секрет:19000:0:99999:7:::\n");
             fs::create_symlink("../shadow", "Петров.txt");
             writeFile("Заметки.txt", "пароль от журнала: секрет\r\n");
         },
         ". --html page.html --csv out.csv", 1,
         {"test-results: Заметки.txt: ни одной записи: это не файл результатов",
          "test-results: Петров.txt: пропущен: ссылка ведёт за пределы читаемых папок"},
         {{"page.html", "<td>Ivanov<td>"}, {"out.csv", "\r\nIvanov;Ivanov.txt;1;test10"}}, "Записей: 1, файлов: 2",
         {}, "секрет"},
        {"two files of no name, of two runs", [] { writeFile(".txt", Ivanov); writeFile("   .txt", Petrov); }, ".", 0,
         {}, {}, "(без имени, «   .txt»)  test20"},
        {"a class list larger than any",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("../8a.txt", "Иванов Иван\r\n");
             fs::resize_file("../8a.txt", MaxResultsFileBytes + 1);
         },
         "--roster ../8a.txt .", 2,
         {"test-results: не удалось прочитать список класса ../8a.txt: больше 256 МБ: слишком большой для списка "
          "класса"}},
        {"one file named twice", [] { writeFile("Ivanov.txt", Ivanov); }, "Ivanov.txt ./Ivanov.txt", 3,
         {"test-results: Ivanov.txt: тот же файл, что и Ivanov.txt: его записи посчитаны один раз"}, {},
         "Записей: 1, файлов: 1"},
        {"files saved as UTF-8, with and without a BOM",
         [] {
             writeFile("Ivanov.txt", cp1251ToUtf8(Ivanov));
             writeFile("Petrov.txt", "\xEF\xBB\xBF" + cp1251ToUtf8(Petrov));
         },
         ".", 1,
         {"test-results: Ivanov.txt: файл записан в UTF-8, а не в Windows-1251: прочитан с переводом",
          "test-results: Petrov.txt: файл записан в UTF-8, а не в Windows-1251: прочитан с переводом"},
         {}, "Записей: 2, файлов: 2"},
        {"the class list as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("roster.txt", "Ivanov\r\n");
         },
         "--roster roster.txt --csv roster.txt .", 2,
         {"test-results: не перезаписываю roster.txt: это список класса"}},
        {"the second class list as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("8a.txt", "Ivanov\r\n");
             writeFile("8b.txt", "Petrov\r\n");
         },
         "--roster 8a.txt --roster 8b.txt --html 8b.txt Ivanov.txt", 2,
         {"test-results: не перезаписываю 8b.txt: это список класса"}},
        {"a results file with a NUL tail as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("damaged.txt", Petrov + Zeros);
         },
         "--csv damaged.txt Ivanov.txt", 2,
         {"test-results: не перезаписываю damaged.txt: в нём записи результатов"}},
        {"a results file saved as UTF-8 as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("utf8.txt", cp1251ToUtf8(Petrov));
         },
         "--html utf8.txt Ivanov.txt", 2,
         {"test-results: не перезаписываю utf8.txt: в нём записи результатов"}},
        {"a results file of the folder read as an output",
         [] {
             fs::create_directory("res");
             writeFile("res/Ivanov.txt", Ivanov);
             writeFile("res/damaged.txt", Zeros + Petrov);
         },
         "--csv res/damaged.txt res", 2,
         {"test-results: не перезаписываю res/damaged.txt: это один из прочитанных файлов"}},
        {"one path for two outputs", [] { writeFile("Ivanov.txt", Ivanov); }, "--csv same --html ./same Ivanov.txt",
         2, {"test-results: не перезаписываю ./same: назван и для --csv, и для --html"}},
        {"two reports to the standard output", [] { writeFile("Ivanov.txt", Ivanov); },
         "--csv - --html - Ivanov.txt", 2,
         {"test-results: на стандартный вывод названы и --csv, и --html: туда выводится один отчёт"}},
        {"a workbook to the standard output", [] { writeFile("Ivanov.txt", Ivanov); }, "--xlsx - Ivanov.txt", 2,
         {"test-results: --xlsx -: книга не выводится на стандартный вывод, назовите файл"}},
        {"a document that is no report",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("notes.docx", "PK\x03\x04 the teacher's notes");
         },
         "--xlsx notes.docx Ivanov.txt", 2,
         {"test-results: не перезаписываю notes.docx: это не отчёт test-results"}},
        {"an empty file as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             writeFile("r.csv", "");
         },
         "--csv r.csv Ivanov.txt", 0, {}, {{"r.csv", csvHeader}}},
        {"a link as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--csv elsewhere.csv Ivanov.txt");
             fs::create_symlink("elsewhere.csv", "link.csv");
         },
         "--csv link.csv Ivanov.txt", 2, {"test-results: не перезаписываю link.csv: это символическая ссылка"}},
        {"a FIFO as an output",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             ::mkfifo("out.fifo", 0644);
         },
         "--csv out.fifo Ivanov.txt", 2, {"test-results: не перезаписываю out.fifo: не обычный файл"}},
        {"a mistyped folder and last week's export",
         [] {
             fs::create_directory("school");
             writeFile("school/Ivanov.txt", Ivanov);
             earlierReports("--csv week.csv school");
         },
         "--csv week.csv school/resuls", 1,
         {"test-results: school/resuls: нет такого файла или папки",
          "test-results: отчёты не записаны, прежние файлы не тронуты: прочитано не всё, что названо"}},
        {"an unreadable file named and last week's export",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--csv week.csv Ivanov.txt");
             ::mkfifo("Petrov.txt", 0644);
         },
         "--csv week.csv Ivanov.txt Petrov.txt", 1,
         {"test-results: Petrov.txt: не удалось прочитать: не обычный файл",
          "test-results: отчёты не записаны, прежние файлы не тронуты: прочитано не всё, что названо"}},
        {"an empty folder and last week's export",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--html week.html Ivanov.txt");
             fs::create_directory("empty");
         },
         "--html week.html empty", 1,
         {"test-results: отчёты не записаны, прежние файлы не тронуты: не прочитано ни одной записи"}},
        // Its own reports are passed over unnamed, and so is the sealed copy
        // of a test the students open from the folder; a copy a spreadsheet
        // saved again, without the byte order mark, is the teacher's and named.
        {"earlier reports in the folder read",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports(". --csv report.csv --html report.html --items items.csv --xlsx book.xlsx");
             writeFile("copy.csv", readFile("report.csv").substr(3));
             writeFile("Дроби.schtest", sealTestBytes("Сколько будет 1/2 + 1/2? {=1 ~2}\n", "Дроби").bytes);
             writeFile("Petrov.txt", Petrov);
         },
         ". --csv report.csv --html report.html --items items.csv --xlsx book.xlsx", 0,
         {"test-results: copy.csv: пропущен: не файл результатов"},
         {{"report.csv", "\r\nPetrov;Petrov.txt;1;test20"},
          {"report.html", "<td>Petrov<td>"},
          {"items.csv", "\r\ntest20;Вариант 1;1;1;"},
          {"book.xlsx", "xl/worksheets/sheet3.xml"}},
         "Записей: 2, файлов: 2"},
        {"last week's CSV files in the international format",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--csv-format=international --csv week.csv --items items.csv Ivanov.txt");
         },
         "--csv week.csv --items items.csv Ivanov.txt", 0, {},
         {{"week.csv", "\r\nIvanov;Ivanov.txt;1;test10"}, {"items.csv", "\r\ntest10;Вариант 2;1;1;"}}},
        {"last week's CSV files in the Russian format",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--csv week.csv --items items.csv Ivanov.txt");
         },
         "--csv-format=international --csv week.csv --items items.csv Ivanov.txt", 0, {},
         {{"week.csv", "\r\nIvanov,Ivanov.txt,1,test10"}, {"items.csv", "\r\ntest10,Вариант 2,1,1,"}}},
        {"last week's page, larger than any results file, as a million records make it",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--html week.html Ivanov.txt");
             fs::resize_file("week.html", MaxResultsFileBytes + 1);
         },
         "--html week.html Ivanov.txt", 0, {}, {{"week.html", "<td>Ivanov<td>"}}},
        {"last week's page as large, in the folder read",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--html week.html Ivanov.txt");
             fs::resize_file("week.html", MaxResultsFileBytes + 1);
         },
         "--html week.html .", 0, {}, {{"week.html", "<td>Ivanov<td>"}}},
        {"a size limit under earlier reports",
         [] {
             writeFile("Ivanov.txt", Ivanov);
             earlierReports("--html report.html --csv r.csv --xlsx book.xlsx Ivanov.txt");
             writeFile("Petrov.txt", Petrov);
         },
         "--html report.html --csv r.csv --xlsx book.xlsx .", 1,
         {"test-results: не удалось записать report.html: файл слишком велик (код 27); прежний файл не тронут",
          "test-results: не удалось записать book.xlsx; прежний файл не тронут"},
         {{"r.csv", "\r\nPetrov;Petrov.txt;1;test20"}}, {}, "ulimit -f 8; "},
        // A table that cannot be written is an error, as for `cat`; the
        // reports, written whole, still take their places.
        {"a full disk under the table", longTable, "--csv r.csv Ivanov.txt >/dev/full", 2,
         {"test-results: не удалось записать стандартный вывод: на диске нет места (код 28)"},
         {{"r.csv", "\r\nIvanov;Ivanov.txt;2000;test10"}}},
        {"a full disk under the last of a short table", [] { writeFile("Ivanov.txt", Ivanov); }, "Ivanov.txt >/dev/full",
         2, {"test-results: не удалось записать стандартный вывод: на диске нет места (код 28)"}},
        {"a full disk under the help", [] {}, "--help >/dev/full", 2,
         {"test-results: не удалось записать стандартный вывод: на диске нет места (код 28)"}},
        // No file the tool opens takes the closed output's number, and the table with it.
        {"the output closed", longTable, "--csv r.csv --html r.html Ivanov.txt >&-", 2,
         {"test-results: не удалось записать стандартный вывод: закрыт или не открыт для записи (код 9)"},
         {{"r.csv", "\r\nIvanov;Ivanov.txt;2000;test10"}, {"r.html", "<td>Ivanov<td>"}}},
        // The page is written while the table is printed: a reader that stops
        // at the table's first byte ends the table, not the page.
        {"a reader of the table that stops at once",
         [] {
             std::string records;
             for (int i = 0; i < 2000; ++i)
                 records += Ivanov;
             writeFile("Ivanov.txt", records);
         },
         "--html report.html --csv r.csv Ivanov.txt | head -c 1", 0, {},
         {{"report.html", "</html>"}, {"r.csv", "\r\nIvanov;Ivanov.txt;2000;test10"}}},
    };
    for (const Case &c : cases) {
        CaseFolder folder;
        check(c);
    }
}

// Files made to take the memory: a results file's largest size of newlines
// or of damage, read under the address-space limit that once aborted the
// tool, and one saved as UTF-8 under a limit too tight to convert it. Each
// is named, the file beside it is read, and the tool ends as for any bad
// file.
TEST_F(KeepsWhatWasThereTest, FilesMadeToExhaustMemoryAreNamedAndTheRestRead)
{
    const struct
    {
        const char *name;
        std::string pattern; // repeated to the largest size read
        const char *shellPrefix;
        const char *error;
    } cases[] = {
        {"newlines", "\n", "ulimit -v 3145728; ", "test-results: Большой.txt: ни одной записи: это не файл результатов"},
        {"damage on every other line", std::string("\0\nx\n", 4), "ulimit -v 3145728; ",
         "test-results: Большой.txt: двоичные данные, а не файл результатов"},
        {"records saved as UTF-8", cp1251ToUtf8(Ivanov), "ulimit -v 500000; MALLOC_ARENA_MAX=1 ",
         "test-results: Большой.txt: не удалось прочитать: не хватило памяти"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CaseFolder folder;
        writeFile("Ivanov.txt", Ivanov);
        {
            std::string block;
            while (block.size() < (1u << 20))
                block += c.pattern;
            std::ofstream large("Большой.txt", std::ios::binary);
            for (std::uintmax_t size = 0; size + block.size() <= MaxResultsFileBytes; size += block.size())
                large.write(block.data(), std::streamsize(block.size()));
        }
        int status = -1;
        const std::string table = runTestResults(".", status, c.shellPrefix, ErrorLog);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(linesOf(readFile(ErrorLog)), std::vector<std::string>{c.error});
        EXPECT_NE(table.find("Записей: 1, "), std::string::npos) << table.substr(0, 2000);
    }
}

// One line of a million characters among ordinary files: the table stays
// the width of a terminal, and the workbook cuts the cell and says so.
TEST_F(KeepsWhatWasThereTest, AMillionCharacterLineIsCut)
{
    std::string huge = Ivanov;
    // The variant's line, "Вариант 2", is 9 bytes in Windows-1251, where 0xE6 is the letter "ж".
    // Only that text is replaced; its line break stays, so the record keeps its 17 lines.
    huge.replace(0, 9, std::string(1'000'000, '\xE6')); // "жжж…" in place of the variant
    std::string shown;
    // The table is UTF-8, where this letter takes two bytes, so the text is built by appending
    // strings. Nine letters and the "…" make 10 characters.
    for (int i = 0; i < 9; ++i) // the variant's column of the 80-column table
        shown += "ж";
    CaseFolder folder;
    const std::string table = check(
        {"a million characters",
         [&] {
             // Twenty ordinary files share the table with the long line, so the width check below
             // covers their rows too.
             for (int i = 0; i < 20; ++i)
                 writeFile("Ученик " + std::to_string(i) + ".txt", Ivanov);
             writeFile("Длинный.txt", huge);
         },
         ". --xlsx book.xlsx --csv out.csv", 1,
         {"test-results: book.xlsx: текст длиннее 32 767 знаков, предела ячейки, обрезан в ячейках: 1 (в конце «…»)"},
         {{"book.xlsx", "xl/worksheets/sheet1.xml"}, {"out.csv", "\r\nДлинный;Длинный.txt;1;test10;жжжж"}},
         "  test10  " + shown + "…  "});
    for (const std::string &line : linesOf(table))
        EXPECT_LE(characterCount(line), 80u) << line.substr(0, 300);
}

// A disk that fills up under earlier reports: each of them stays as it was,
// and no half-written new file is left beside it.
TEST_F(KeepsWhatWasThereTest, AFullDiskLeavesTheEarlierReports)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root; the size limit above fails the writes instead";
    CaseFolder folder;
    fs::create_directory("small");
    // Even root may be refused a mount, for instance in a container, so failure here skips the
    // test instead of failing it.
    if (::mount("tmpfs", "small", "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    // Declared after folder and so destroyed before it: the file system is unmounted before the
    // scratch directory is cleaned up. The filler stream is local to the plant lambda and closed
    // by then, so it can't keep the mount busy.
    struct Unmount { ~Unmount() { ::umount("small"); } } unmount;
    check({"a full disk",
           [] {
               writeFile("Ivanov.txt", Ivanov);
               // The reports go on the small disk, while the records stay outside it and can still
               // be added once it is full.
               earlierReports("--html small/report.html --csv small/r.csv --xlsx small/book.xlsx Ivanov.txt");
               writeFile("Petrov.txt", Petrov);
               std::ofstream filler("small/filler", std::ios::binary);
               const std::string block(4096, 'x');
               // Flushing every block brings the disk's refusal out at once, which ends the loop.
               // With 1 MiB in all, that takes at most 256 blocks of 4096 bytes, fewer by what the
               // reports occupy.
               while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
               }
           },
           "--html small/report.html --csv small/r.csv --xlsx small/book.xlsx Ivanov.txt Petrov.txt", 1,
           {"test-results: не удалось записать small/r.csv: на диске нет места (код 28); прежний файл не тронут",
            "test-results: не удалось записать small/report.html: на диске нет места (код 28); прежний файл не тронут",
            "test-results: не удалось записать small/book.xlsx; прежний файл не тронут"}});
}

// The new files of the working folder: what a run writes before they take
// their reports' places.
std::vector<std::string> newFiles()
{
    std::vector<std::string> found;
    for (const fs::directory_entry &entry : fs::directory_iterator("."))
        if (entry.path().filename().string().find(".new-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// Ctrl+C or kill while the reports are written: the earlier reports stay
// as they were, and no new file is left beside them.
TEST_F(KeepsWhatWasThereTest, AnInterruptedRunLeavesNoNewFile)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(::strsignal(signal));
        CaseFolder folder;
        std::string records;
        for (int i = 0; i < 5000; ++i)
            records += Ivanov;
        writeFile("Ivanov.txt", records);
        earlierReports("--html report.html --csv r.csv Ivanov.txt");
        const std::map<std::string, std::string> before = folderContents();
        // The table waits for a reader that does not read; the reports are
        // written meanwhile and wait for it to end.
        int table[2];
        ASSERT_EQ(::pipe(table), 0);
        const pid_t run = ::fork();
        if (run == 0) {
            ::dup2(table[1], STDOUT_FILENO);
            ::close(table[0]);
            ::close(table[1]);
            std::signal(SIGINT, SIG_DFL); // as a shell in the foreground leaves them
            std::signal(SIGTERM, SIG_DFL);
            ::execl(TEST_RESULTS_BINARY, "test-results", "--html", "report.html", "--csv", "r.csv", "Ivanov.txt",
                    static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(table[1]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (newFiles().size() < 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(newFiles().size(), 2u) << "both reports in writing";
        ::kill(run, signal);
        int status = 0;
        ::waitpid(run, &status, 0);
        ::close(table[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(newFiles(), std::vector<std::string>());
        EXPECT_TRUE(folderContents() == before) << "the earlier reports as they were";
    }
}

// A run killed outright (kill -9, the power gone) leaves its new file; the
// next run that writes the same report removes it, and nothing else: not a
// new file of a run still going, nor one another computer made in a shared
// folder, nor one of another report.
TEST_F(KeepsWhatWasThereTest, TheNextRunRemovesWhatAKilledOneLeft)
{
    CaseFolder folder;
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    char host[HOST_NAME_MAX + 1] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    const std::string here = std::string(host) + "-";
    const std::string left = ".r.csv.new-" + here + std::to_string(ended) + "-12";
    writeFile("Ivanov.txt", Ivanov);
    earlierReports("--csv r.csv Ivanov.txt");
    for (const std::string &name : {left, ".r.csv.new-" + here + std::to_string(::getpid()) + "-13",
                                    ".r.csv.new-another-computer-" + std::to_string(ended) + "-14",
                                    ".notes.txt.new-" + here + std::to_string(ended) + "-15"})
        writeFile(name, "half a report");
    std::map<std::string, std::string> before = folderContents();
    int status = -1;
    runTestResults("--csv r.csv Ivanov.txt", status, {}, ErrorLog);
    EXPECT_EQ(status, 0) << readFile(ErrorLog);
    std::map<std::string, std::string> after = folderContents();
    EXPECT_EQ(before.erase("./" + left) + before.erase(left), 1u);
    after.erase("r.csv");
    before.erase("r.csv");
    EXPECT_EQ(after, before);
}

} // namespace
