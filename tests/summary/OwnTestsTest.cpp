// A teacher's own tests in the teacher's tools: a record is of the test its
// title and fingerprint name, two versions of one title are two tests, and
// a test whose file is not given is still counted, with a note naming it.

#include "record/ResultsFile.h"
#include "reports/Reports.h"
#include "support/Files.h"
#include "support/ScratchDirectory.h"
#include "support/Test10Records.h"

#include <gtest/gtest.h>

#include <sstream>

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

} // namespace
