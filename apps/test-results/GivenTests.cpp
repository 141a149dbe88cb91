/*
 * Turns the teacher's test files into the records' yardstick: each file is read, and a good one is
 * reduced to its title, fingerprint, question count, variant names and grade bands. The texts pass
 * through visibleText on the way.
 */
#include "GivenTests.h"

#include "gift/Fingerprint.h"
#include "gift/ProblemText.h"
#include "gift/TestFile.h"
#include "analysis/InputFiles.h"
#include "text/VisibleText.h"

#include <iostream>

namespace {

// The test as its records name it: the title and the fingerprint, and what
// a record is checked against.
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

} // namespace

bool readGivenTests(const std::vector<std::filesystem::path> &files, std::vector<RecordedTest> &tests)
{
    bool allRead = true;
    // A bad file is reported and skipped, so one run names the faults of all files; the good ones
    // are added to tests even when the result is false.
    for (const std::filesystem::path &file : files) {
        const TestReading reading = readTestFile(file);
        if (!reading.ok()) {
            std::cerr << problemText("test-results: " + utf8(file), reading.problems);
            allRead = false;
            continue;
        }
        tests.push_back(recordedTestOf(reading.test));
    }
    return allRead;
}
