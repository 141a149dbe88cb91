#include "ResultReport.h"

#include "TestRun.h"

ResultReport buildReport(const TestRun &run)
{
    if (run.state() != RunState::Report && run.state() != RunState::Details)
        return {};
    const TestDefinition &test = run.definition();
    using namespace ReportFormat;
    ResultReport lines;
    lines.reserve(lineCount(test.questionCount()));
    lines.emplace_back(test.variant(run.chosenVariant()).name);
    lines.push_back(std::string(WrongCountCaption) + std::to_string(run.wrongCount()));
    lines.push_back(std::string(RightCountCaption) + run.correctCountText());
    lines.push_back(std::string(GradeCaption) + std::string(run.gradeMark()));
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back(MarksCaption);
    for (int k = 1; k <= test.questionCount(); ++k)
        lines.push_back(std::string(test.reportPrefix(k)) + std::string(run.mark(k)));
    return lines;
}
