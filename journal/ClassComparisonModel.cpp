/*
 * Lays out the comparison of classes as a table, one row for each class or school result of each
 * test. aboutToShow() rebuilds the rows and the mark columns from a reading, and the other methods
 * answer from them. The rows hold pointers into that reading, so it must outlive them and stay
 * where it is.
 */
#include "journal/ClassComparisonModel.h"

#include "desktop/QtText.h"
#include "reports/Wording.h"

namespace {

QStringList headers(const MarkCounts &marks)
{
    QStringList headers{QStringLiteral("Тест")};
    for (const std::string &header : comparisonHeaders(marks))
        headers << qtText(header);
    return headers;
}

} // namespace

// Until a reading comes, the first built-in test supplies the mark columns.
ClassComparisonModel::ClassComparisonModel(QObject *parent)
    : JournalTable(headers(marksOf(builtInRecordedTests()[0])), parent), m_marks(marksOf(builtInRecordedTests()[0]))
{
}

void ClassComparisonModel::aboutToShow(const FolderReading &next)
{
    m_rows.clear();
    // Starting over from the built-in marks drops those that only the previous reading had.
    m_marks = marksOf(builtInRecordedTests()[0]);
    for (const TestComparison &comparison : next.report.comparisons) {
        for (const MarkCount &m : comparison.school.grades)
            addMark(m_marks, m.mark, 0);
        for (const ClassResults *r : comparison.rows())
            m_rows.emplace_back(&comparison, r);
    }
    // Set after the loop, once the marks of all the tests are gathered.
    setHeaders(headers(m_marks));
}

int ClassComparisonModel::rows() const
{
    return int(m_rows.size());
}

QString ClassComparisonModel::rowKey(int row) const
{
    // The test's name alone would repeat for each of its classes.
    return text(row, 0) + QLatin1Char('\n') + text(row, 1);
}

// The columns after the test's: as comparisonHeaders() names them, the
// marks of every test compared; a test without a mark leaves its column empty.
QString ClassComparisonModel::text(int row, int column) const
{
    const auto &[comparison, r] = m_rows[std::size_t(row)];
    const int grades = int(m_marks.size());
    switch (column) {
    case 0: return qtText(comparison->testName);
    case 1: return qtText(comparedClass(*r));
    case 2: return QString::number(r->records);
    case 3: return qtText(figure(r->meanRight()));
    default:
        // With four marks, columns 4 to 7 are theirs and column 8 is the mean grade.
        if (column < 4 + grades) {
            const std::string &mark = m_marks[std::size_t(column - 4)].mark;
            // Looked up by mark, not by position, as a test's own grades may differ from the joint
            // columns.
            for (std::size_t g = 0; g < r->grades.size(); ++g)
                if (r->grades[g].mark == mark)
                    return qtText(percentText(r->gradeShare(g)));
            return {};
        }
        return qtText(figure(r->meanGrade()));
    }
}

QStringList ClassComparisonModel::tests(int row) const
{
    return {text(row, 0)};
}

// The school's row stays in sight whichever class is chosen.
QVariant ClassComparisonModel::classOf(int row) const
{
    const auto &[comparison, r] = m_rows[std::size_t(row)];
    // Told by address, so a class whose label matches the school's is not taken for it.
    return r == &comparison->school ? QVariant() : QVariant(text(row, 1));
}
