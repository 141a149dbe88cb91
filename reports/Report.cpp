#include "reports/Report.h"

#include "text/RussianOrder.h"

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
    report.variants = analyse(counted);
    if (byClass.size() >= 2)
        for (const auto &[className, records] : byClass) {
            std::vector<VariantAnalysis> ofClass = analyse(records, className.empty() ? "без класса" : className);
            std::move(ofClass.begin(), ofClass.end(), std::back_inserter(report.classVariants));
        }
    return report;
}
