#include "journal/ClassComparisonModel.h"

#include "desktop/QtText.h"
#include "reports/Wording.h"

namespace {

QStringList headers()
{
    QStringList headers{QStringLiteral("Тест")};
    for (const std::string &header : comparisonHeaders(marksOf(builtInRecordedTests()[0])))
        headers << qtText(header);
    return headers;
}

} // namespace

ClassComparisonModel::ClassComparisonModel(QObject *parent) : JournalTable(headers(), parent)
{
}

void ClassComparisonModel::aboutToShow(const FolderReading &next)
{
    m_rows.clear();
    for (const TestComparison &comparison : next.report.comparisons)
        for (const ClassResults *r : comparison.rows())
            m_rows.emplace_back(&comparison, r);
}

int ClassComparisonModel::rows() const
{
    return int(m_rows.size());
}

QString ClassComparisonModel::rowKey(int row) const
{
    return text(row, 0) + QLatin1Char('\n') + text(row, 1);
}

// The columns after the test's: as comparisonHeaders() names them, the
// marks «5» to «2»; a test without such a mark leaves its column empty.
QString ClassComparisonModel::text(int row, int column) const
{
    const auto &[comparison, r] = m_rows[std::size_t(row)];
    static const MarkCounts marks = marksOf(builtInRecordedTests()[0]);
    const int grades = int(marks.size());
    switch (column) {
    case 0: return qtText(comparison->testName);
    case 1: return qtText(comparedClass(*r));
    case 2: return QString::number(r->records);
    case 3: return qtText(figure(r->meanRight()));
    default:
        if (column < 4 + grades) {
            const std::string &mark = marks[std::size_t(column - 4)].mark;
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
    return r == &comparison->school ? QVariant() : QVariant(text(row, 1));
}
