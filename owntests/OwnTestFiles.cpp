/*
 * Turns the teacher's test files into the tests that records are checked against. Each file that
 * reads well goes through recordedTestOf, which builds every question's lines, options and heading
 * with textsOf, while a file that does not adds to the returned problems and the reading goes on.
 * Titles, names, marks and question texts pass through visibleText on the way.
 */
#include "owntests/OwnTestFiles.h"

#include "gift/Fingerprint.h"
#include "gift/ProblemText.h"
#include "gift/SealedTest.h"
#include "gift/TestFile.h"
#include "analysis/InputFiles.h"
#include "safewrite/OwnReport.h"
#include "text/Utf8.h"
#include "text/VisibleText.h"

namespace {

// The question's text a line at a time and its options, shown safely, and
// its text on one line cut short for the tables.
QuestionTexts textsOf(const TeacherQuestion &question)
{
    QuestionTexts texts{{}, {}, {}, question.correctPosition};
    // The <= matters: "a\n" gives "a" and an empty line, and an empty prompt still gives one empty
    // line. With no newline left, find gives npos, which min turns into the prompt's end.
    for (std::size_t start = 0; start <= question.prompt.size();) {
        const std::size_t end = std::min(question.prompt.find('\n', start), question.prompt.size());
        texts.lines.push_back(visibleText(std::string_view(question.prompt).substr(start, end - start)));
        start = end + 1;
    }
    for (const std::string &option : question.options)
        texts.options.push_back(visibleText(option));
    const std::string line = texts.prompt();
    if (characterCount(line) <= QuestionHeadingCharacters) {
        texts.heading = line;
    } else {
        // One character fewer, to leave room for the "…". The cut is a view into `line`, copied
        // out before that goes.
        std::string_view cut = firstCharacters(line, QuestionHeadingCharacters - 1);
        while (cut.ends_with(' '))
            cut.remove_suffix(1);
        texts.heading = std::string(cut) + "…";
    }
    return texts;
}

} // namespace

RecordedTest recordedTestOf(const TeacherTest &test)
{
    // The fingerprint is taken from the test as read, not from its visible texts.
    RecordedTest recorded{visibleText(test.title), nullptr, visibleText(test.title), testFingerprint(test),
                          test.questionCount()};
    recorded.fileGiven = true;
    for (const TeacherVariant &variant : test.variants) {
        recorded.variants.push_back(visibleText(variant.name));
        // Grows in step with the variants, so one index finds a variant's name and its questions.
        std::vector<QuestionTexts> &questions = recorded.questions.emplace_back();
        for (const TeacherQuestion &question : variant.questions)
            questions.push_back(textsOf(question));
    }
    for (const TeacherGradeBand &band : test.gradeBands)
        recorded.gradeBands.push_back({band.low, band.high, visibleText(band.mark)});
    return recorded;
}

std::string readOwnTests(const std::vector<std::filesystem::path> &files, std::vector<RecordedTest> &tests,
                         std::string_view prefix)
{
    std::string problems;
    for (const std::filesystem::path &file : files) {
        const TestReading reading = readTestFile(file);
        if (reading.ok())
            tests.push_back(recordedTestOf(reading.test));
        else
            problems += problemText(std::string(prefix) + utf8(file), reading.problems);
    }
    return problems;
}

bool isToolsOwnFile(std::string_view bytes)
{
    return isOwnReport(bytes) || isSealed(bytes);
}
