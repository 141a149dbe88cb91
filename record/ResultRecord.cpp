/*
 * Lays a record out as the lines of the results file. Whether the test is a teacher's own decides
 * both the two leading lines and the wording of the question lines, and the line count follows the
 * same condition.
 */
#include "record/ResultRecord.h"

#include "content/TestDefinition.h"

std::string RecordLayout::ownQuestionPrefix(int k)
{
    return std::string(OwnQuestionPrefix) + std::to_string(k) + ": ";
}

int RecordLayout::lineCount(const ResultRecord &record)
{
    // An own test of 20 questions takes 7 + 20 + 2 = 29 lines.
    return lineCount(record.questionCount()) + (record.ownTest() ? OwnTestLines : 0);
}

RecordLines recordLinesOf(const ResultRecord &record)
{
    using namespace RecordLayout;
    RecordLines lines;
    lines.reserve(lineCount(record));
    if (record.ownTest()) {
        lines.push_back(std::string(TestTitleCaption) + record.testTitle);
        lines.push_back(std::string(FingerprintCaption) + record.testFingerprint);
    }
    lines.push_back(record.variantName);
    lines.push_back(std::string(WrongCountCaption) + std::to_string(record.wrongCount));
    lines.push_back(std::string(RightCountCaption) + std::to_string(record.rightCount));
    lines.push_back(std::string(GradeCaption) + record.grade);
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back(MarksCaption);
    // Questions count from 1, marks from 0. Only the chosen prefix is evaluated, so an own test's
    // numbers never reach QuestionOrdinals.
    for (int k = 1; k <= record.questionCount(); ++k)
        lines.push_back((record.ownTest() ? ownQuestionPrefix(k) : std::string(QuestionOrdinals.at(k - 1).recordPrefix))
                        + std::string(record.marks[k - 1] ? RightMark : WrongMark));
    return lines;
}
