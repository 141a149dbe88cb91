#include "owntests/OwnTestFiles.h"

#include "gift/Fingerprint.h"
#include "gift/ProblemText.h"
#include "gift/TestFile.h"
#include "analysis/InputFiles.h"
#include "text/VisibleText.h"

RecordedTest recordedTestOf(const TeacherTest &test)
{
    RecordedTest recorded{visibleText(test.title), nullptr, visibleText(test.title), testFingerprint(test),
                          test.questionCount()};
    recorded.fileGiven = true;
    for (const TeacherVariant &variant : test.variants)
        recorded.variants.push_back(visibleText(variant.name));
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
