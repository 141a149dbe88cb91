#include "analysis/Report.h"

#include "analysis/WorkerThreads.h"
#include "text/RussianOrder.h"

#include <algorithm>

namespace {

constexpr std::size_t RecordsPerPart = 65'536; // counted on one thread
constexpr std::size_t PartsPerRound = 64;       // counted side by side, then put together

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
        const StudentRuns &student = report.students.students[s];
        if (!report.firstAttempts) {
            for (const StudentRecord *r : student.runs)
                if (student.countedHere(*r))
                    count(*r);
            return;
        }
        for (const TestAttempts &t : report.gradebook.rows[s].tests)
            if (t.first && student.countedHere(*t.first))
                count(*t.first);
    };
    struct Part
    {
        std::size_t classIndex = 0, first = 0, end = 0; // the students [first, end) of one class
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
        if (newClass || partRecords >= RecordsPerPart) {
            parts.push_back({classNames.size() - 1, s, s});
            partRecords = 0;
        }
        parts.back().end = s + 1;
        partRecords += report.students.students[s].runs.size();
    }
    // A round of parts at a time: a school of thousands of classes holds
    // the counts of one round, not of every class at once.
    ItemCounts school, ofClass; // of the class the parts have got to
    const auto classDone = [&](std::size_t c) {
        school += ofClass;
        if (classNames.size() >= 2)
            for (VariantAnalysis &a : ofClass.analyses(classNames[c].empty() ? "без класса" : classNames[c]))
                report.classVariants.push_back(std::move(a));
        ofClass = {};
    };
    WorkerThreads threads(static_cast<unsigned>(std::min<std::size_t>(parts.size(), WorkerThreads::usefulCount())));
    std::vector<ItemCounts> counts(std::min(PartsPerRound, parts.size()));
    for (std::size_t first = 0; first < parts.size(); first += PartsPerRound) {
        const std::size_t round = std::min(PartsPerRound, parts.size() - first);
        threads.run(round, [&](std::size_t k) {
            counts[k] = {};
            for (std::size_t s = parts[first + k].first; s < parts[first + k].end; ++s)
                eachCounted(s, [&](const StudentRecord &r) { counts[k].add(r); });
        });
        for (std::size_t k = 0; k < round; ++k) {
            if (first + k > 0 && parts[first + k].classIndex != parts[first + k - 1].classIndex)
                classDone(parts[first + k - 1].classIndex);
            ofClass += counts[k];
        }
    }
    if (!parts.empty())
        classDone(parts.back().classIndex);
    report.variants = school.analyses();
}

} // namespace

Report makeReport(const Summary &summary, const ReportOptions &options)
{
    Report report(summary, classView(summary));
    report.gradebook = makeGradebook(report.students);
    report.firstAttempts = options.firstAttempts;
    report.classLists = checkClassLists(report.gradebook, options.classLists);

    report.failing = failingLists(report.gradebook);
    addFigures(report);
    report.comparisons = compareClasses(report.classVariants, report.variants);
    return report;
}
