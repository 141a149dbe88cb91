#include "journal/FolderReading.h"

#include <algorithm>

namespace {

std::shared_ptr<const FolderReading::LastNumbers> lastNumbersOf(const Summary &summary)
{
    auto numbers = std::make_shared<FolderReading::LastNumbers>();
    FolderReading::LastNumbers &last = *numbers;
    const StudentFile *file = nullptr;
    int *number = nullptr;
    for (const StudentRecord &r : summary.records) {
        if (&r.file() != file) { // a file's records come together: a look-up a file, not a record
            file = &r.file();
            number = &last[file->fileName];
        }
        *number = std::max(*number, r.number());
    }
    return numbers;
}

} // namespace

FolderReading::FolderReading(Summary &&read)
    : summary(std::move(read)), report(makeReport(summary)), lastNumbers(lastNumbersOf(summary))
{
}

std::shared_ptr<const FolderReading> readFolder(const std::filesystem::path &folder, const ReadingProgress &goOn)
{
    bool stopped = false;
    Summary read = summarize({folder}, [&](std::size_t filesRead, std::size_t files) {
        stopped = !goOn(filesRead, files);
        return !stopped;
    });
    if (stopped)
        return nullptr; // no report of a part
    return std::make_shared<const FolderReading>(std::move(read));
}
