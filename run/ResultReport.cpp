/*
 * Builds the results file's text in two steps: recordOf() copies the variant, counts, grade and
 * marks out of a checked run, and reportLines() lays them out as lines.
 */
#include "ResultReport.h"

#include "TestRun.h"

ResultReport reportLines(const ResultRecord &record)
{
    using namespace ReportFormat;
    ResultReport lines;
    // The count includes the seven lines before the questions: a record of 20 questions reserves
    // 27.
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

ResultRecord recordOf(const TestRun &run)
{
    if (run.state() != RunState::Report && run.state() != RunState::Details)
        return {};
    const TestDefinition &test = run.definition();
    ResultRecord record{std::string(test.variant(run.chosenVariant()).name), run.wrongCount(), run.correctCount(),
                        std::string(run.gradeMark()), {}};
    for (int k = 1; k <= test.questionCount(); ++k)
        record.marks.push_back(run.flags()[k - 1] != 0);
    return record;
}

ResultReport buildReport(const TestRun &run)
{
    // This check is needed although recordOf() has its own: reportLines() writes the heading lines
    // even for an empty record, so an unchecked run would not give an empty report.
    if (run.state() != RunState::Report && run.state() != RunState::Details)
        return {};
    return reportLines(recordOf(run));
}
