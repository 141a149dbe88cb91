// A teacher's own tests in the teacher's tools: a record is of the test its
// title and fingerprint name, two versions of one title are two tests, and
// a test whose file is not given is still counted, with a note naming it.

#include "record/ResultsFile.h"
#include "reports/Reports.h"
#include "support/Files.h"
#include "support/ScratchDirectory.h"
#include "support/Test10Records.h"

#include "gift/Fingerprint.h"
#include "gift/TestFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#ifndef _WIN32
#include "summary/RunTestResults.h"
#endif

namespace fs = std::filesystem;

namespace {

ResultRecord ownRecord(const std::string &title, const std::string &fingerprint, const std::string &marks,
                       const std::string &grade)
{
    ResultRecord record{"Осень", 0, 0, grade, {}, title, fingerprint};
    for (char mark : marks) {
        record.marks.push_back(mark == '1');
        ++(mark == '1' ? record.rightCount : record.wrongCount);
    }
    return record;
}

std::string written(const std::vector<ResultRecord> &records)
{
    std::string bytes;
    for (const ResultRecord &r : records)
        bytes += encodeRecord(recordLinesOf(r));
    return bytes;
}

// The text with every run of blanks one blank: the columns' widths aside.
std::string squeezed(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

const std::string First = "00000000000000aa", Second = "00000000000000bb";

TEST(OwnTests, VersionsAreToldApartAndAMissingFileIsNamed)
{
    const ScratchDirectory scratch;
    ResultRecord edited = ownRecord("Дроби", First, "11011", "4");
    edited.rightCount = 5;
    writeFile("Иванов.txt", written({ownRecord("Дроби", First, "11011", "4"), ownRecord("Дроби", Second, "110111", "5"),
                                     recordOf("1100000000")}));
    writeFile("Петров.txt", written({ownRecord("Дроби", First, "10011", "3"), edited,
                                     ownRecord("Дроби", First, "1101", "3")}));
    writeFile("Сидоров.txt", written({ownRecord("Весь курс", "0123456789abcdef", std::string(150, '1') + "00", "5")}));
    const Summary summary = summarize({"."});
    ASSERT_TRUE(summary.problems.empty()) << summary.problems.front().text;
    ASSERT_EQ(summary.records.size(), 7u);
    const auto &r = summary.records;
    EXPECT_EQ(r[0].test(), r[3].test()); // one version, two students
    EXPECT_NE(r[0].test(), r[1].test()); // two versions of one title
    EXPECT_EQ(r[0].testName(), "Дроби (" + First + ")");
    EXPECT_EQ(r[1].testName(), "Дроби (" + Second + ")");
    EXPECT_EQ(r[2].testName(), "test10");
    EXPECT_EQ(r[6].testName(), "Весь курс");
    EXPECT_EQ(r[6].marks().rightCount(), 150);
    EXPECT_TRUE(r[6].marks().right(150));
    EXPECT_FALSE(r[6].marks().right(151));
    const struct { std::size_t record; std::vector<std::string> faults; } faults[] = {
        {0, {}},
        {4, {"неправильных 1 и правильных 5 вместе не 5", "правильных 5, а плюсов 4"}},
        {5, {"4 вопросов, а в тесте «Дроби» 5"}},
    };
    for (const auto &f : faults)
        EXPECT_EQ(r[f.record].faults(), f.faults) << f.record;

    const Report report = makeReport(summary);
    std::ostringstream book;
    printGradebook(book, report, true);
    const std::string shown = squeezed(book.str());
    for (const std::string_view line : {
             "Иванов test10 1 «2» 2 «2» 2 «2» 2\n Дроби (00000000000000aa) 1 «4» 4 «4» 4 «4» 4\n"
             " Дроби (00000000000000bb) 1 «5» 5 «5» 5 «5» 5\n",
             "Петров Дроби (00000000000000aa) 1 «3» 3 «3» 3 «3» 3\n",
             "Сидоров Весь курс 1 «5» 150 «5» 150 «5» 150\n",
             "файл теста «Дроби» (отпечаток 00000000000000bb) не указан: его записи посчитаны по их собственным "
             "числам, без текстов вопросов и ключа\n",
             "файл теста «Весь курс» (отпечаток 0123456789abcdef) не указан",
         })
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
}

#ifndef _WIN32
// With the test's file named, its records are checked against it: the
// variant, the grade for the count and the number of questions; another
// version of its title is still counted, with the note.
TEST(OwnTests, AGivenTestFileChecksItsRecords)
{
    const ScratchDirectory scratch;
    writeFile("drobi.gift", "// school-test: название = Дроби\n"
                            "// school-test: оценка 5 = 3\n// school-test: оценка 4 = 2\n"
                            "// school-test: оценка 3 = 1\n// school-test: оценка 2 = 0\n\n"
                            "$CATEGORY: Осень\n\n"
                            "Сколько будет 1/2 + 1/2? {=1 ~2 ~1/4}\n\n"
                            "Какая дробь больше? {=3/4 ~1/2 ~1/3}\n\n"
                            "Сократите 2/4. {=1/2 ~2/8 ~4/2}\n");
    const TestReading reading = readTestFile("drobi.gift");
    ASSERT_TRUE(reading.ok());
    const std::string fingerprint = testFingerprint(reading.test);
    ResultRecord spring = ownRecord("Дроби", fingerprint, "110", "4");
    spring.variantName = "Весна";
    fs::create_directory("8А");
    writeFile("8А/Иванов.txt", written({ownRecord("Дроби", fingerprint, "110", "4"), ownRecord("Дроби", Second, "1101", "4")}));
    writeFile("8А/Петров.txt", written({ownRecord("Дроби", fingerprint, "100", "4")}));
    writeFile("8А/Сидоров.txt", written({spring, ownRecord("Дроби", fingerprint, "1100", "4")}));
    int status = 0;
    const std::string shown = squeezed(runTestResults("--wide --test drobi.gift 8А", status));
    EXPECT_EQ(status, 1); // records that disagree
    for (const std::string &line : std::vector<std::string>{
             "Иванов Дроби (" + fingerprint + ") 1 «4» 2 «4» 2 «4» 2\n Дроби (00000000000000bb) 1",
             std::string("не учтена, не сходится: 8А/Петров.txt, запись 1"),
             std::string("файл теста «Дроби» (отпечаток 00000000000000bb) не указан"),
             std::string("оценка «4», а за 1 правильных полагается «3»"),
             std::string("вариант «Весна» не из теста Дроби"),
             std::string("4 вопросов, а в тесте «Дроби» 3"),
         })
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    EXPECT_EQ(shown.find("файл теста «Дроби» (отпечаток " + fingerprint), std::string::npos) << shown;

    writeFile("broken.gift", "Сколько будет 1/2 + 1/2? {~1 ~2}\n");
    const std::string refused = runTestResults("--test broken.gift 8А", status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(refused, "");
    EXPECT_NE(readFile("errors.log").find("test-results: broken.gift: строка 1"), std::string::npos) << readFile("errors.log");
}
#endif

} // namespace
