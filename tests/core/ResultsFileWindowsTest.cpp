// Appending on Windows with other programs at the same file: records of
// programs appending at once stay apart, and a lock never let go ends in an
// error within the deadline, the file as it was. A full disk and a second
// name for the file or a folder in its place leave every file as it was.

#include "record/WindowsFileCalls.h"
#include "support/Files.h"
#include "core/ResultsFileFixture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// The helper program beside this test program, started with `arguments`
// (plain Latin: a program's narrow command line is in the system's code page).
PROCESS_INFORMATION startHelper(const std::wstring &arguments, HANDLE output = nullptr)
{
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring helper(self);
    // Keeps everything up to and including the last separator, so "C:\t\tests.exe" gives
    // "C:\t\append-helper.exe". With no separator, npos + 1 wraps to 0 and the bare helper name is
    // left.
    helper = helper.substr(0, helper.find_last_of(L"\\/") + 1) + L"append-helper.exe";
    // The quotes keep a path with spaces together as the helper's first argument. The string must
    // not be const: CreateProcessW may write into the command line buffer it is given.
    std::wstring commandLine = L"\"" + helper + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (output) {
        // The handle reaches the helper only if it is inheritable, and CreateProcessW is called
        // with inheritance on for that reason. The flag replaces all three standard handles, so
        // input and error output stay null here.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
    }
    PROCESS_INFORMATION process = {};
    ::CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process);
    return process;
}

// Waits without a time limit, then closes both handles, so a PROCESS_INFORMATION must not be used
// again after this call.
DWORD waitFor(PROCESS_INFORMATION process)
{
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so if the exit code cannot be fetched the caller does not see 0.
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return code;
}

TEST_F(ResultsFileTest, ProgramsAppendingAtOnceNeverMixRecords)
{
    constexpr int Writers = 4, RecordsEach = 40;
    std::vector<PROCESS_INFORMATION> writers;
    // All the writers are started before the first is waited for, otherwise their appends would
    // not overlap. Each gets a different count, 40 to 43, which later tells their records apart.
    for (int w = 0; w < Writers; ++w)
        writers.push_back(startHelper(L"append Shared " + std::to_wstring(RecordsEach + w)));
    for (PROCESS_INFORMATION &writer : writers)
        EXPECT_EQ(waitFor(writer), 0u);

    const std::string contents = readFile("Shared.txt");
    std::size_t records = 0;
    // Walks the file record by record with no separator to look for: pos moves only by the length
    // of a record that matched. When none matches, the ASSERT below leaves the test, so the loop
    // cannot spin in place.
    for (std::size_t pos = 0; pos < contents.size(); ++records) {
        bool matched = false;
        for (int w = 0; w < Writers && !matched; ++w) {
            // The remainders of 40 to 43 by 11 are 7, 8, 9 and 10, so each writer is recognised by
            // its own number of right answers. A record cut short at the end of the file compares
            // as unequal.
            const std::string record = encodeRecord(checkedRecordLines(Test10, 2, questionsUpTo((RecordsEach + w) % 11)));
            if (contents.compare(pos, record.size(), record) == 0) {
                pos += record.size();
                matched = true;
            }
        }
        ASSERT_TRUE(matched) << "damaged record at byte " << pos;
    }
    // 4 * 40 + 4 * 3 / 2 = 166, the sum of 40, 41, 42 and 43. Matching alone would not notice a
    // record lost whole; this count does.
    EXPECT_EQ(records, std::size_t(Writers * RecordsEach + Writers * (Writers - 1) / 2));
}

TEST_F(ResultsFileTest, ALockNeverLetGoEndsInAnErrorWithinTheDeadline)
{
    writeFile("Maria.txt", "an earlier record\r\n");
    // TRUE makes the pipe's handles inheritable, which the helper needs to write into writeEnd as
    // its output.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    PROCESS_INFORMATION holder = startHelper(L"hold Maria 4000", writeEnd);
    char said[8] = {};
    DWORD read = 0;
    // Blocks until the helper has written something, so the append below starts with the lock
    // already held. Without this wait the append could get in first and succeed.
    ASSERT_TRUE(::ReadFile(readEnd, said, 6, &read, nullptr)); // "locked"

    const auto start = std::chrono::steady_clock::now();
    const auto error = appendToResultsFile("Maria", m_lines, {std::chrono::milliseconds(1000), {}});
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "File access denied");
    EXPECT_EQ(error->reason, "Файл занят другой программой.");
    EXPECT_TRUE(error->busy);
    // The deadline given is 1000 ms; the other 1500 ms are slack for a slow machine.
    EXPECT_LT(took, std::chrono::milliseconds(2500));
    // The helper has to end before the file is read back, since its lock could still stand in the
    // way.
    waitFor(holder);
    ::CloseHandle(readEnd);
    ::CloseHandle(writeEnd);
    EXPECT_EQ(readFile("Maria.txt"), "an earlier record\r\n");
}

// The disk fills up half way through the record's first write.
void diskFillsUpHalfWay()
{
    // The counter is shared with the lambda because the lambda stays in windowsFileCalls() after
    // this function returns; a reference to a local variable would dangle.
    auto writes = std::make_shared<int>(0);
    windowsFileCalls().write = [writes](HANDLE file, const void *bytes, DWORD size, DWORD *written) {
        // The first call succeeds but reports only half the bytes, so an appender has to notice
        // the short count and write again. That second call fails, with half a record already in
        // the file, which is what must be undone.
        if ((*writes)++ == 0)
            return ::WriteFile(file, bytes, size / 2, written, nullptr);
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    };
}

TEST_F(ResultsFileTest, AFailedAppendLeavesEveryFileAsItWas)
{
    const std::string earlier = "an earlier record\r\n", secret = "the secret's own text";
    const struct
    {
        const char *name;
        std::function<void()> plant;
        const char *error;
        std::string reason;                       // beside the error text
        // Compared whole, so a leftover shows as well: the full disk under a new file expects an
        // empty map, meaning that not even an empty Maria.txt remains. The folder case also
        // expects an empty map, because the planted folder is not listed as a file.
        std::map<std::string, std::string> files; // every file of the folder afterwards
    } cases[] = {
        {"a full disk under an earlier record",
         [&] {
             writeFile("Maria.txt", earlier);
             diskFillsUpHalfWay();
         },
         "Disk full", "", {{"Maria.txt", earlier}}},
        {"a full disk under a new file", diskFillsUpHalfWay, "Disk full", "", {}},
        {"a hard link",
         [&] {
             // Both names lead to the same contents, so a record appended through Maria.txt would
             // show up in "secret" too.
             writeFile("secret", secret);
             ::CreateHardLinkW(L"Maria.txt", L"secret", nullptr);
         },
         "File access denied", "У файла есть другое имя (жёсткая ссылка).", {{"Maria.txt", secret}, {"secret", secret}}},
        {"a folder", [] { std::filesystem::create_directory("Maria.txt"); }, "File access denied",
         "Под этим именем лежит папка, а не файл результатов.", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all comes first because an earlier case may have left a folder under this name;
        // the loop then clears the plain files.
        std::filesystem::remove_all("Maria.txt");
        for (const auto &file : filesOfTheFolder())
            std::filesystem::remove(utf8Path(file.first));
        c.plant();
        const auto error = appendToResultsFile("Maria", m_lines);
        // Put back before the first ASSERT: a failed one leaves the test at once, and the failing
        // write would stay in place for the tests that follow.
        windowsFileCalls() = systemFileCalls();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->text, c.error);
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_EQ(filesOfTheFolder(), c.files);
    }
}

} // namespace
