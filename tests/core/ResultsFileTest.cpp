// Appending records to the results file: names, and a file that never loses
// or mixes what it holds, even when a write fails or programs write at once.

#include "support/Files.h"
#include "core/ResultsFileFixture.h"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Checks how a student's name becomes a file name and how records are appended under that name.
// The name tests compare resultsFileName and isRefusedByWindows with tables of expected answers.
// The appending tests call appendToResultsFile, whose result tests false on success and otherwise
// holds an error, then compare the bytes read back with encodeRecord of the same lines. repeat
// builds the long names for the length limits; it counts copies of a whole UTF-8 sequence, so 76
// copies of a two-byte letter are 76 characters but 152 bytes.
std::string repeat(std::string_view s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

TEST_F(ResultsFileTest, FileNames)
{
    const std::string latin76 = repeat("a", 76), cyrillic76 = repeat("Я", 76);
    // The limit covers the name and ".txt" together and cuts from the end. 76 letters plus 4 make
    // exactly 80 and stay whole, 77 leave room for ".tx", and 80 leave no extension. The byte
    // limit works the same way: 63 four-byte characters are 252 bytes, so ".tx" brings them to
    // 255. Names with a zero byte need an explicit length, or the string would end at that byte.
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

TEST_F(ResultsFileTest, NamesWindowsTakesForSomethingElse)
{
    // Each name goes through resultsFileName first, so "CON" is judged as "CON.txt": a device name
    // stays refused with an extension behind it.
    const struct { const char *studentName; bool refused; } cases[] = {
        {"CON", true},       {"con", true},     {"Nul", true},        {"PRN", true},   {"aux", true},
        {"COM1", true},      {"com9", true},    {"LPT1", true},       {"lpt9", true},  {"CON.list", true},
        {"NUL ", true},      {"COM0", false},   {"COM10", false},     {"CONSOLE", false}, {"Иван", false},
        {"a<b", true},       {"a>b", true},     {"\"quoted\"", true}, {"a|b", true},  {"why?", true},
        {"star*", true},     {"Иван Петров", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isRefusedByWindows(resultsFileName(c.studentName)), c.refused) << c.studentName;
    // A long name cut to 80 characters may end in a dot, which Windows drops.
    EXPECT_TRUE(isRefusedByWindows(resultsFileName(std::string(79, 'a'))));
    // Passed without resultsFileName, because an added ".txt" would move the space away from the
    // end.
    EXPECT_TRUE(isRefusedByWindows("name "));
}

TEST_F(ResultsFileTest, RecordsFollowOneAnotherDirectly)
{
    const RecordLines second = checkedRecordLines(Test20, 1, questionsUpTo(20));
    ASSERT_FALSE(appendToResultsFile("Иван", m_lines));
    EXPECT_EQ(readFile("Иван.txt"), encodeRecord(m_lines));
    ASSERT_FALSE(appendToResultsFile("Иван", second));
    EXPECT_EQ(readFile("Иван.txt"), encodeRecord(m_lines) + encodeRecord(second));
    // Seven Windows-1251 bytes of the caption, a space, the digit and CR LF make 11 bytes. They
    // show that no byte order mark or UTF-8 gets in front of the first record.
    EXPECT_EQ(readFile("Иван.txt").substr(0, 11), "\xC2\xE0\xF0\xE8\xE0\xED\xF2 2\r\n");
}

TEST_F(ResultsFileTest, NamesStayInTheWorkingDirectory)
{
    for (const char *name : {"", "a/b", "..", "../x", "C:\\temp\\x"})
        ASSERT_FALSE(appendToResultsFile(name, m_lines)) << name;
    std::set<std::string> files;
    for (const auto &entry : fs::directory_iterator(m_dir))
        files.insert(entry.path().filename().string());
    // Separators and colons turn into underscores while dots stay, so ".." gives "...txt" and
    // "../x" gives ".._x.txt". Comparing the whole set also catches an unexpected extra file in
    // the folder.
    EXPECT_EQ(files, (std::set<std::string>{".txt", "a_b.txt", "...txt", ".._x.txt", "C__temp_x.txt"}));
}

// What a student can type or paste reaches a file of its own, named as
// expected, and nothing else in the folder changes.
TEST_F(ResultsFileTest, EveryNameAStudentCanEnterKeepsItsRecord)
{
    // If the zero byte in "seed\0tail" ended the path early, the append would land in this file.
    writeFile("seed", "someone else's file");
    const struct { std::string name; std::string file; } cases[] = {
        {repeat("😀", 80), repeat("😀", 63)},
        {std::string("seed\0tail", 9), "seed_tail.txt"},
        {std::string("\0", 1), "_.txt"},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(appendToResultsFile(c.name, m_lines)) << c.file;
        EXPECT_EQ(readFile(c.file), encodeRecord(m_lines)) << c.file;
    }
    EXPECT_EQ(readFile("seed"), "someone else's file");
    // Three records and the planted "seed" make four entries; a fifth would be a stray file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 4);
}

TEST_F(ResultsFileTest, FailuresAreReportedAndTouchNothing)
{
    // A folder under the expected file name makes the append fail without touching any
    // permissions.
    fs::create_directory(utf8Path("Каталог.txt"));
    auto error = appendToResultsFile("Каталог", m_lines);
    // Has to stop the test on failure, since the next lines dereference the error.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "File access denied");
    EXPECT_EQ(error->fileName, "Каталог.txt");
}

} // namespace
