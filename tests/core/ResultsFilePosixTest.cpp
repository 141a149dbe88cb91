// Appending where the POSIX system lets a test fail the disk half way, run
// programs side by side, and take the working directory away.

#include "support/Files.h"
#include "core/ResultsFileFixture.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The system's text says the name is wrong; the reason beside it, that the
// folder is gone.
TEST_F(ResultsFileTest, AVanishedWorkingDirectoryIsSaidToBeGone)
{
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove("../gone");
    const auto error = appendToResultsFile("Иван", m_lines);
    fs::current_path(m_dir);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "Invalid filename");
    EXPECT_EQ(error->reason, "Папки, в которую записываются результаты, больше нет.");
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
            const auto error = appendToResultsFile("Иван", m_lines);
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
    std::vector<RecordLines> recordLines;
    std::vector<std::string> records;
    for (int w = 0; w < Writers; ++w) {
        recordLines.push_back(checkedRecordLines(w % 2 ? Test20 : Test10, 1 + w % 2, questionsUpTo(w)));
        records.push_back(encodeRecord(recordLines.back()));
    }

    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // On a loaded machine a writer may wait past the deadline while
            // the others take turns: it tries again, as a student would.
            for (int i = 0; i < RecordsEach; ++i)
                while (const auto error = appendToResultsFile("Общий", recordLines[w]))
                    if (!error->busy)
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
