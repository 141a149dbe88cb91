// Appending records to the results file: names, and a file that never loses
// or mixes what it holds, even when a write fails or programs write at once.

#include "BuiltInTests.h"
#include "Files.h"
#include "ResultsFile.h"
#include "RunDriver.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string repeat(std::string_view s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// Each test works in a working directory of its own.
class ResultsFileTest : public ::testing::Test
{
protected:
    ScratchDirectory m_scratch;
    const fs::path m_dir = m_scratch.path();
    const ResultReport m_report = checkedReport(Test10, 2, questionsUpTo(7));
};

TEST_F(ResultsFileTest, FileNames)
{
    const std::string latin76 = repeat("a", 76), cyrillic76 = repeat("Я", 76);
    const struct { std::string name; std::string file; } cases[] = {
        {"Иван Петров", "Иван Петров.txt"},
        {"", ".txt"},
        {"a/b\\c:d", "a_b_c_d.txt"},
        {"C:\\Users\\..\\x", "C__Users_.._x.txt"},
        {"../../etc/passwd", ".._.._etc_passwd.txt"},
        {latin76, latin76 + ".txt"},
        {latin76 + "b", latin76 + "b.tx"},
        {repeat("a", 80), repeat("a", 80)},
        {repeat("a", 100), repeat("a", 80)},
        {cyrillic76, cyrillic76 + ".txt"},
        {cyrillic76 + "Ж", cyrillic76 + "Ж.tx"},
        {repeat("Я", 80), repeat("Я", 80)},
        {repeat("Я", 100), repeat("Я", 80)},
        // 80 characters are 320 bytes here: cut to the 63 characters within 255 bytes
        {repeat("😀", 80), repeat("😀", 63)},
        {repeat("😀", 63), repeat("😀", 63) + ".tx"}, // 255 bytes
        {std::string("seed\0tail", 9), "seed_tail.txt"},
        {std::string("\0", 1), "_.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resultsFileName(c.name), c.file) << c.name;
}

TEST_F(ResultsFileTest, RecordsFollowOneAnotherDirectly)
{
    const ResultReport second = checkedReport(Test20, 1, questionsUpTo(20));
    ASSERT_FALSE(appendToResultsFile("Иван", m_report));
    EXPECT_EQ(readFile("Иван.txt"), encodeRecord(m_report));
    ASSERT_FALSE(appendToResultsFile("Иван", second));
    EXPECT_EQ(readFile("Иван.txt"), encodeRecord(m_report) + encodeRecord(second));
    EXPECT_EQ(readFile("Иван.txt").substr(0, 11), "\xC2\xE0\xF0\xE8\xE0\xED\xF2 2\r\n");
}

TEST_F(ResultsFileTest, NamesStayInTheWorkingDirectory)
{
    for (const char *name : {"", "a/b", "..", "../x", "C:\\temp\\x"})
        ASSERT_FALSE(appendToResultsFile(name, m_report)) << name;
    std::set<std::string> files;
    for (const auto &entry : fs::directory_iterator(m_dir))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{".txt", "a_b.txt", "...txt", ".._x.txt", "C__temp_x.txt"}));
}

// What a student can type or paste reaches a file of its own, named as
// expected, and nothing else in the folder changes.
TEST_F(ResultsFileTest, EveryNameAStudentCanEnterKeepsItsRecord)
{
    writeFile("seed", "someone else's file");
    const struct { std::string name; std::string file; } cases[] = {
        {repeat("😀", 80), repeat("😀", 63)},
        {std::string("seed\0tail", 9), "seed_tail.txt"},
        {std::string("\0", 1), "_.txt"},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(appendToResultsFile(c.name, m_report)) << c.file;
        EXPECT_EQ(readFile(c.file), encodeRecord(m_report)) << c.file;
    }
    EXPECT_EQ(readFile("seed"), "someone else's file");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 4);
}

TEST_F(ResultsFileTest, FailuresAreReportedAndTouchNothing)
{
    fs::create_directory("Каталог.txt");
    auto error = appendToResultsFile("Каталог", m_report);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "File access denied");
    EXPECT_EQ(error->fileName, "Каталог.txt");

    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove("../gone");
    error = appendToResultsFile("Иван", m_report);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "Invalid filename");
    fs::current_path(m_dir);
}

// A disk that fills up half way through the record, for a file that held
// records before and for a new one: the file is left exactly as it was, and
// a new one is not left behind empty.
TEST_F(ResultsFileTest, AWriteThatFailsHalfWayLeavesTheFileAsItWas)
{
    for (const std::optional<std::string> &earlier : {std::optional<std::string>("earlier record\r\n"),
                                                    std::optional<std::string>()}) {
        SCOPED_TRACE(earlier ? "existing file" : "new file");
        fs::remove("Иван.txt");
        if (earlier)
            writeFile("Иван.txt", *earlier);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t limit = (earlier ? earlier->size() : 0) + 100; // room for a part of the record only
            const rlimit small = {limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &small);
            const auto error = appendToResultsFile("Иван", m_report);
            ::_exit(!error ? 1 : error->text == "Disk full" ? 0 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: another error text";
        if (earlier)
            EXPECT_EQ(readFile("Иван.txt"), *earlier);
        else
            EXPECT_FALSE(fs::exists(fs::symlink_status("Иван.txt")));
    }
}

TEST_F(ResultsFileTest, ProgramsAppendingAtOnceNeverMixRecords)
{
    constexpr int Writers = 8, RecordsEach = 150;
    std::vector<ResultReport> reports;
    std::vector<std::string> records;
    for (int w = 0; w < Writers; ++w) {
        reports.push_back(checkedReport(w % 2 ? Test20 : Test10, 1 + w % 2, questionsUpTo(w)));
        records.push_back(encodeRecord(reports.back()));
    }

    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < RecordsEach; ++i)
                if (appendToResultsFile("Общий", reports[w]))
                    ::_exit(1);
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string contents = readFile("Общий.txt");
    std::vector<int> seen(Writers, 0);
    for (std::size_t pos = 0; pos < contents.size();) {
        bool matched = false;
        for (int w = 0; w < Writers && !matched; ++w) {
            if (contents.compare(pos, records[w].size(), records[w]) == 0) {
                ++seen[w];
                pos += records[w].size();
                matched = true;
            }
        }
        ASSERT_TRUE(matched) << "damaged record at byte " << pos;
    }
    EXPECT_EQ(seen, std::vector<int>(Writers, RecordsEach));
}

} // namespace
