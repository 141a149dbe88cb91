/*
 * Lays a record out as report lines in a fixed order, so that question k stands at index 6 + k.
 */
#include "record/ResultRecord.h"

#include "content/TestDefinition.h"

ResultReport reportLines(const ResultRecord &record)
{
    using namespace ReportFormat;
    ResultReport lines;
    // For 10 questions this makes room for 17 lines: seven pushed before the loop and one for each
    // mark.
    lines.reserve(lineCount(record.questionCount()));
    lines.push_back(record.variantName);
    lines.push_back(std::string(WrongCountCaption) + std::to_string(record.wrongCount));
    lines.push_back(std::string(RightCountCaption) + std::to_string(record.rightCount));
    lines.push_back(std::string(GradeCaption) + record.grade);
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back(MarksCaption);
    for (int k = 1; k <= record.questionCount(); ++k)
        lines.push_back(std::string(QuestionOrdinals.at(k - 1).reportPrefix)
                        + std::string(record.marks[k - 1] ? RightMark : WrongMark));
    return lines;
}
