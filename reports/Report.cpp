#include "reports/Report.h"

#include "analysis/WorkerThreads.h"
#include "text/RussianOrder.h"

#include <algorithm>

Report makeReport(const Summary &summary, const std::vector<std::string> &roster, const ReportOptions &options)
{
    Report report(summary, classView(summary, roster));
    report.gradebook = makeGradebook(report.students);
    report.firstAttempts = options.firstAttempts;
    std::vector<ClassList> lists = options.classLists;
    if (!roster.empty())
        lists.push_back({{}, roster});
    report.classLists = checkClassLists(report.gradebook, lists);

    // The records the figures count, all of them or each student's first
    // attempts, by class in the gradebook's order (its rows are the students').
    std::vector<const StudentRecord *> counted;
    std::vector<std::pair<std::string, std::vector<const StudentRecord *>>> byClass;
    for (std::size_t s = 0; s < report.students.students.size(); ++s) {
        const StudentRuns &student = report.students.students[s];
        if (byClass.empty()
            || (byClass.back().first != student.className && foldedName(byClass.back().first) != foldedName(student.className)))
            byClass.push_back({std::string(student.className), {}});
        std::vector<const StudentRecord *> &records = byClass.back().second;
        if (options.firstAttempts) {
            for (const TestAttempts &t : report.gradebook.rows[s].tests)
                if (t.first)
                    records.push_back(t.first);
        } else {
            records.insert(records.end(), student.runs.begin(), student.runs.end());
        }
    }
    for (const auto &[className, records] : byClass)
        counted.insert(counted.end(), records.begin(), records.end());
    // The figures of all classes and of each, worked out side by side.
    const std::size_t classes = byClass.size() >= 2 ? byClass.size() : 0;
    std::vector<std::vector<VariantAnalysis>> analyses(1 + classes);
    WorkerThreads(static_cast<unsigned>(std::min<std::size_t>(analyses.size(), WorkerThreads::usefulCount())))
        .run(analyses.size(), [&](std::size_t i) {
            if (i == 0) {
                analyses[i] = analyse(counted);
                return;
            }
            const auto &[className, records] = byClass[i - 1];
            analyses[i] = analyse(records, className.empty() ? "без класса" : className);
        });
    report.variants = std::move(analyses.front());
    for (std::size_t i = 1; i < analyses.size(); ++i)
        std::move(analyses[i].begin(), analyses[i].end(), std::back_inserter(report.classVariants));
    return report;
}
