/*
 * Summarizes a folder, then makes the report from the stored summary, which the member order puts
 * first.
 */
#include "journal/Journal.h"

Journal::Journal(Summary &&read) : summary(std::move(read)), report(makeReport(summary, {}))
{
}

std::shared_ptr<const Journal> readJournal(const std::filesystem::path &folder, const ReadingProgress &goOn)
{
    return std::make_shared<const Journal>(summarize({folder}, goOn));
}
