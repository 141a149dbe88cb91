// A shared results folder where anyone can put anything: whatever lies
// under the results file's name, the append neither hangs, nor writes
// through a link, nor waits beyond its deadline, nor loses a byte.

#include "content/BuiltInTests.h"
#include "support/Files.h"
#include "support/LockHolder.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Deadline is what the append is given; Margin is the slack allowed on top, so a call passes if it
// returns in under 2500 ms.
constexpr auto Deadline = 1000ms;
constexpr auto Margin = 1500ms;

// What the box tells the student lies under the name.
const std::string Folder = "Под этим именем лежит папка, а не файл результатов.";
// One reason covers links to a file, to a folder and to nothing: the link itself is refused,
// whatever it leads to.
const std::string Link = "Под этим именем лежит ссылка, а не файл результатов.";
const std::string OtherThing = "Под этим именем лежит не обычный файл.";

class HostileFolderTest : public ::testing::Test
{
protected:
    ScratchDirectory m_scratch;
    // Fifteen right answers in variant 1 of the twenty-question test; both tests append these same
    // lines.
    const RecordLines m_lines = checkedRecordLines(Test20, 1, questionsUpTo(15));
};

TEST_F(HostileFolderTest, WhateverLiesUnderTheNameTheAppendEndsInTimeAndMisdirectsNothing)
{
    const std::string earlier = "an earlier record\r\n";
    const struct
    {
        const char *name;
        // Run by the loop once the name has been cleared, not while the table is built, so each
        // case starts with only its own obstacle in place.
        std::function<void()> plant;
        // Deadline + Margin is 2500 ms, well past the 1000 ms the append may wait; Deadline / 3 is
        // 333 ms, which leaves it time to take the lock and write.
        std::chrono::milliseconds lockHeld; // 0: no lock
        const char *error;                  // null: the record is appended
        std::string fileAfterwards;         // what the name leads to then, if a file
        std::string reason = {};            // beside the error text
    } cases[] = {
        {"a FIFO", [] { ::mkfifo("Иван Петров.txt", 0644); }, 0ms, "File access denied", {}, OtherThing},
        {"a link to a file elsewhere", [] { fs::create_symlink("elsewhere/target.txt", "Иван Петров.txt"); }, 0ms,
         "File access denied", {}, Link},
        {"a dangling link", [] { fs::create_symlink("elsewhere/new.txt", "Иван Петров.txt"); }, 0ms,
         "File access denied", {}, Link},
        {"a link to a folder", [] { fs::create_directory_symlink("elsewhere", "Иван Петров.txt"); }, 0ms,
         "File access denied", {}, Link},
        {"a folder", [] { fs::create_directory("Иван Петров.txt"); }, 0ms, "File access denied", {}, Folder},
        {"a lock held past the deadline", [&] { writeFile("Иван Петров.txt", earlier); }, Deadline + Margin,
         "File access denied", earlier, "Файл занят другой программой."},
        {"a lock let go within the deadline", [&] { writeFile("Иван Петров.txt", earlier); }, Deadline / 3,
         nullptr, earlier + encodeRecord(m_lines)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a symbolic link this way removes the link and not its target, so the name is
        // free whatever the previous case planted.
        fs::remove_all("Иван Петров.txt");
        fs::remove_all("elsewhere");
        fs::create_directory("elsewhere");
        writeFile("elsewhere/target.txt", "the target's own text");
        c.plant();
        // Filled only for the cases with a lock, and before the clock starts, so the append meets
        // a file that is already held.
        std::optional<LockHolder> holder;
        if (c.lockHeld > 0ms)
            holder.emplace("Иван Петров.txt", c.lockHeld);

        int waits = 0;
        const auto start = std::chrono::steady_clock::now();
        // The callback is called during the wait, and its answer says whether to go on. Since
        // waits is raised first, this one always says yes and merely counts the calls.
        const auto error = appendToResultsFile("Иван Петров", m_lines, {Deadline, [&] { return ++waits > 0; }});
        const auto took = std::chrono::steady_clock::now() - start;

        EXPECT_LT(took, Deadline + Margin);
        if (c.error) {
            // The lines below dereference the error, so a missing one has to end the test here.
            ASSERT_TRUE(error);
            EXPECT_EQ(error->text, c.error);
            EXPECT_EQ(error->fileName, "Иван Петров.txt");
            EXPECT_EQ(error->reason, c.reason);
        } else {
            EXPECT_FALSE(error) << error->text;
        }
        if (c.lockHeld > 0ms) {
            EXPECT_GT(waits, 0) << "the window gets to repaint while it waits";
        }
        // Empty means the name is not read back: opening a FIFO for reading would block with no
        // writer, and a folder has no text to read.
        if (!c.fileAfterwards.empty()) {
            EXPECT_EQ(readFile("Иван Петров.txt"), c.fileAfterwards);
        }
        // Together these three checks show that no link was followed: the target keeps its text,
        // the dangling link's target was not created, and the folder still holds target.txt alone.
        EXPECT_EQ(readFile("elsewhere/target.txt"), "the target's own text");
        EXPECT_FALSE(fs::exists("elsewhere/new.txt"));
        EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator()), 1);
    }
}

// The program closed while it waited for the file: the wait ends there, and
// nothing is written once the other program lets go.
TEST_F(HostileFolderTest, AWaitGivenUpEndsAtOnceAndWritesNothing)
{
    const std::string earlier = "an earlier record\r\n";
    writeFile("Иван Петров.txt", earlier);
    int waits = 0;
    std::optional<ResultsFileError> error;
    {
        LockHolder holder("Иван Петров.txt", Deadline / 2);
        const auto start = std::chrono::steady_clock::now();
        // The first call gives 1 < 2 and the wait goes on; the second gives 2 < 2, false, which
        // ends it.
        error = appendToResultsFile("Иван Петров", m_lines, {Deadline, [&] { return ++waits < 2; }});
        // The lock is held for 500 ms, so returning sooner shows that the wait was given up and
        // not ended by the lock's release.
        EXPECT_LT(std::chrono::steady_clock::now() - start, Deadline / 2);
    }
    // The holder's scope has closed by now, so the read below would show a record written after
    // the lock was let go.
    EXPECT_EQ(waits, 2);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "Файл занят другой программой.");
    EXPECT_EQ(readFile("Иван Петров.txt"), earlier);
}

} // namespace
