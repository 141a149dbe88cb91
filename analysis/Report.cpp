#include "analysis/Report.h"

#include "text/RussianOrder.h"

#include <algorithm>

namespace {

// The students of one class follow one another, in the gradebook's order.
bool sameClass(std::string_view a, std::string_view b)
{
    return a == b || foldedName(a) == foldedName(b);
}

// The item analysis of every class together and, where there are two or
// more, of each.
void addFigures(Report &report)
{
    // The figures count all records or each student's first attempts, by
    // class in the gradebook's order (its rows are the students'): a
    // class's counts are put together as its students are gone through, and
    // the school's are its classes'. One class's counts are held at a time.
    const std::vector<StudentRuns> &students = report.students.students;
    const bool ofEachClass = std::any_of(students.begin(), students.end(), [&](const StudentRuns &s) {
        return !sameClass(s.className, students.front().className);
    });
    ItemCounts school, ofClass;
    std::string_view className; // as the class's first student spells it
    for (std::size_t s = 0; s < students.size(); ++s) {
        const StudentRuns &student = students[s];
        if (s == 0 || !sameClass(students[s - 1].className, student.className))
            className = student.className;
        if (!report.firstAttempts) {
            for (const StudentRecord *r : student.runs)
                if (student.countedHere(*r))
                    ofClass.add(*r);
        } else {
            for (const TestAttempts &t : report.gradebook.rows[s].tests)
                if (t.first && student.countedHere(*t.first))
                    ofClass.add(*t.first);
        }
        if (s + 1 < students.size() && sameClass(students[s + 1].className, student.className))
            continue;
        school += ofClass;
        if (ofEachClass)
            for (VariantAnalysis &a : ofClass.analyses(std::string(className))) {
                a.ofOneClass = true;
                report.classVariants.push_back(std::move(a));
            }
        ofClass = {};
    }
    report.variants = school.analyses();
}

} // namespace

Report makeReport(const Summary &summary, const ReportOptions &options)
{
    Report report(summary, classView(summary));
    report.gradebook = makeGradebook(report.students);
    markDamage(report.gradebook, summary);
    report.firstAttempts = options.firstAttempts;
    report.classLists = checkClassLists(report.gradebook, options.classLists, summary.classFolders, summary.onlyClass);

    report.failing = failingLists(report.gradebook);
    addFigures(report);
    report.comparisons = compareClasses(report.classVariants, report.variants);
    return report;
}
