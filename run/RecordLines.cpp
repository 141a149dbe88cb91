/*
 * Turns a checked run into a record and its lines, giving empty values in states other than Report
 * and Details.
 */
#include "run/RecordLines.h"

#include "run/TestRun.h"

ResultRecord recordOf(const TestRun &run)
{
    if (run.state() != RunState::Report && run.state() != RunState::Details)
        return {};
    const TestOutline &test = run.outline();
    ResultRecord record{test.variant(run.chosenVariant()).name, run.wrongCount(), run.correctCount(),
                        std::string(run.gradeMark()), {}, test.title, test.fingerprint};
    // Flags follow the file's question numbers, so the marks keep that order even when the pages
    // were shuffled.
    for (int k = 1; k <= test.questionCount(); ++k)
        record.marks.push_back(run.flags()[static_cast<std::size_t>(k - 1)] != 0);
    return record;
}

RecordLines recordLinesOf(const TestRun &run)
{
    if (run.state() != RunState::Report && run.state() != RunState::Details)
        return {};
    return recordLinesOf(recordOf(run));
}
