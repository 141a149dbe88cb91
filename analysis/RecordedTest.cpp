/*
 * Answers for a test's names, headings, options and grades from a built-in definition or from what
 * an own test's file gave. The lookups by variant ask builtIn() first; an own test without the
 * data falls back to an empty result, a zero or a numbered heading. Variants and questions count
 * from 1 and are shifted to indexes here. Views of an own test's names, headings and marks point
 * into its strings, so the test must outlive them.
 */
#include "analysis/RecordedTest.h"

#include "record/ResultRecord.h"

std::string RecordedTest::missingFileNote() const
{
    return "файл теста «" + title + "» (отпечаток " + fingerprint
           + ") не указан: его записи посчитаны по их собственным числам, без текстов вопросов и ключа";
}

std::string_view RecordedTest::gradeFor(int rightCount) const
{
    // Both ends of a band count, and the first band that holds the count wins; with no such band
    // the mark is empty.
    for (const OwnGradeBand &band : gradeBands)
        if (band.low <= rightCount && rightCount <= band.high)
            return band.mark;
    return {};
}

const std::array<RecordedTest, BuiltInTests.size()> &builtInRecordedTests()
{
    // Built once, at the first call, and kept at fixed addresses: builtInRecordedTest() returns
    // pointers into it, and ItemCounts tells tests apart by address.
    static const std::array<RecordedTest, BuiltInTests.size()> tests = [] {
        std::array<RecordedTest, BuiltInTests.size()> made;
        // Filled by position, so it must follow the order of RecordedTest's fields; the index
        // becomes `order`, by which analyses are sorted.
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

std::string QuestionTexts::prompt() const
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

std::string_view RecordedTest::variantName(int variant) const
{
    if (builtIn())
        return definition->variant(variant).name;
    return variant >= 1 && variant <= static_cast<int>(variants.size()) ? std::string_view(variants[std::size_t(variant - 1)])
                                                                          : std::string_view();
}

std::string_view RecordedTest::questionHeading(int variant, int k) const
{
    if (builtIn()) { // as the details screen says it, without its colon
        std::string_view caption = definition->detailsCaption(k);
        if (caption.ends_with(':'))
            caption.remove_suffix(1);
        return caption;
    }
    if (variant >= 1 && variant <= static_cast<int>(questions.size()))
        return questions[std::size_t(variant - 1)].at(std::size_t(k - 1)).heading;
    // Static because the returned view needs a string that outlasts the call; index 11 holds the
    // heading numbered 12.
    static const std::array<std::string, RecordLayout::MaxOwnQuestionCount> numbered = [] {
        std::array<std::string, RecordLayout::MaxOwnQuestionCount> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::string(RecordLayout::OwnQuestionPrefix) + std::to_string(i + 1);
        return made;
    }();
    return numbered.at(std::size_t(k - 1));
}

int RecordedTest::optionCount(int variant, int k) const
{
    if (builtIn())
        return OptionCount;
    // The 0 also keeps remarksFor() from dividing by the number of options and judging the
    // question against chance.
    if (variant < 1 || variant > static_cast<int>(questions.size()))
        return 0;
    return static_cast<int>(questions[std::size_t(variant - 1)].at(std::size_t(k - 1)).options.size());
}

std::optional<QuestionTexts> RecordedTest::questionTexts(int variant, int k) const
{
    if (!builtIn()) {
        if (variant < 1 || variant > static_cast<int>(questions.size()))
            return std::nullopt;
        return questions[std::size_t(variant - 1)].at(std::size_t(k - 1));
    }
    const Question &q = definition->variant(variant).question(k);
    QuestionTexts texts{std::string(q.heading), {}, {}, q.correctPosition};
    // The first column's lines all come before the second's, not row by row.
    for (const PromptColumn *column : {&q.prompt, &q.secondColumn})
        for (std::string_view line : column->lines())
            texts.lines.emplace_back(line);
    for (int position = 1; position <= OptionCount; ++position)
        texts.options.emplace_back(q.optionText(position));
    return texts;
}
