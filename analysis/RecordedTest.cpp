#include "analysis/RecordedTest.h"

std::string RecordedTest::missingFileNote() const
{
    return "файл теста «" + title + "» (отпечаток " + fingerprint
           + ") не указан: его записи посчитаны по их собственным числам, без текстов вопросов и ключа";
}

std::string_view RecordedTest::gradeFor(int rightCount) const
{
    for (const OwnGradeBand &band : gradeBands)
        if (band.low <= rightCount && rightCount <= band.high)
            return band.mark;
    return {};
}

const std::array<RecordedTest, BuiltInTests.size()> &builtInRecordedTests()
{
    static const std::array<RecordedTest, BuiltInTests.size()> tests = [] {
        std::array<RecordedTest, BuiltInTests.size()> made;
        for (std::size_t i = 0; i < BuiltInTests.size(); ++i)
            made[i] = {std::string(BuiltInTests[i].name), BuiltInTests[i].definition, {}, {},
                       BuiltInTests[i].definition->questionCount(), static_cast<int>(i)};
        return made;
    }();
    return tests;
}

const RecordedTest *builtInRecordedTest(int questionCount)
{
    for (const RecordedTest &test : builtInRecordedTests())
        if (test.questionCount == questionCount)
            return &test;
    return nullptr;
}
