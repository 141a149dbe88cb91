#include "reports/Report.h"

#include "analysis/WorkerThreads.h"
#include "text/RussianOrder.h"

#include <algorithm>

namespace {

constexpr std::size_t RecordsAPart = 65'536; // counted on one thread

// The item analysis of every class together and, where there are two or
// more, of each.
void addFigures(Report &report)
{
    // The figures count all records or each student's first attempts, by
    // class in the gradebook's order (its rows are the students'). The
    // students are counted in parts of about the same number of records,
    // side by side; each class's counts are its parts' put together, and
    // the school's are its classes'.
    const auto eachCounted = [&](std::size_t s, auto count) {
        if (!report.firstAttempts) {
            for (const StudentRecord *r : report.students.students[s].runs)
                count(*r);
            return;
        }
        for (const TestAttempts &t : report.gradebook.rows[s].tests)
            if (t.first)
                count(*t.first);
    };
    struct Part
    {
        std::size_t classIndex = 0, first = 0, end = 0; // the students [first, end) of one class
        ItemCounts counts{};
    };
    std::vector<std::string> classNames;
    std::vector<Part> parts;
    std::size_t partRecords = 0;
    for (std::size_t s = 0; s < report.students.students.size(); ++s) {
        const std::string_view className = report.students.students[s].className;
        const bool newClass = classNames.empty()
                              || (classNames.back() != className && foldedName(classNames.back()) != foldedName(className));
        if (newClass)
            classNames.emplace_back(className);
        if (newClass || partRecords >= RecordsAPart) {
            parts.push_back({classNames.size() - 1, s, s});
            partRecords = 0;
        }
        parts.back().end = s + 1;
        partRecords += report.students.students[s].runs.size();
    }
    WorkerThreads(static_cast<unsigned>(std::min<std::size_t>(parts.size(), WorkerThreads::usefulCount())))
        .run(parts.size(), [&](std::size_t p) {
            for (std::size_t s = parts[p].first; s < parts[p].end; ++s)
                eachCounted(s, [&](const StudentRecord &r) { parts[p].counts.add(r); });
        });
    std::vector<ItemCounts> classCounts(classNames.size());
    for (const Part &part : parts)
        classCounts[part.classIndex] += part.counts;
    ItemCounts school;
    for (std::size_t c = 0; c < classCounts.size(); ++c) {
        school += classCounts[c];
        if (classCounts.size() >= 2)
            for (VariantAnalysis &a : classCounts[c].analyses(classNames[c].empty() ? "без класса" : classNames[c]))
                report.classVariants.push_back(std::move(a));
    }
    report.variants = school.analyses();
}

} // namespace

Report makeReport(const Summary &summary, const std::vector<std::string> &roster, const ReportOptions &options)
{
    Report report(summary, classView(summary, roster));
    report.gradebook = makeGradebook(report.students);
    report.firstAttempts = options.firstAttempts;
    std::vector<ClassList> lists = options.classLists;
    if (!roster.empty())
        lists.push_back({{}, roster});
    report.classLists = checkClassLists(report.gradebook, lists);

    addFigures(report);
    return report;
}
