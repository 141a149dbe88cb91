/*
 * Shows the records of a reading as a table: the window's columns, then a column for each
 * question's mark, then one that tells new records. Rows follow the summary's record list
 * directly, so a row number is an index into it. aboutToShow sets how many mark columns there are
 * and, when needed, the last record numbers per file that isNew compares with.
 */
#include "journal/RecordsModel.h"

#include "desktop/QtText.h"
#include "record/ResultRecord.h"
#include "reports/Wording.h"

namespace {

std::vector<const Column *> tableColumns()
{
    std::vector<const Column *> columns;
    for (const Column &column : recordColumns(true))
        if (shownIn(column, Output::Window) && !column.monospace) // the marks get a column each
            columns.push_back(&column);
    return columns;
}

QStringList headers(const std::vector<const Column *> &columns, int questions)
{
    QStringList headers;
    for (const Column *column : columns)
        headers << qtText(column->header);
    for (int k = 1; k <= questions; ++k)
        headers << QStringLiteral("В%1").arg(k);
    // It has to stay last: text() takes whatever column follows the marks as this one.
    headers << QStringLiteral("Новая");
    return headers;
}

} // namespace

RecordsModel::RecordsModel(QObject *parent)
    : JournalTable(headers(tableColumns(), MaxQuestionCount), parent), m_columns(tableColumns())
{
}

QString RecordsModel::rowKey(int row) const
{
    const StudentRecord &r = record(row);
    return qtText(r.file().fileName) + QLatin1Char('\n') + QString::number(r.number());
}

int RecordsModel::rowWithKey(const QString &key) const
{
    // Split at the last line break, as rowKey puts the number after it; a line break within the
    // file name would do no harm.
    const qsizetype split = key.lastIndexOf(QLatin1Char('\n'));
    const std::string fileName = key.left(split).toStdString();
    const int number = key.mid(split + 1).toInt();
    const auto &records = reading()->summary.records;
    // The numbers are compared first, which is cheap and spares most of the file name comparisons.
    for (std::size_t row = 0; row < records.size(); ++row)
        if (records[row].number() == number && records[row].file().fileName == fileName)
            return int(row);
    return -1;
}

int RecordsModel::rows() const
{
    return int(reading()->summary.records.size());
}

QString RecordsModel::text(int row, int column) const
{
    const StudentRecord &r = record(row);
    const int columns = int(m_columns.size());
    if (column < columns)
        return qtText(cellText(*m_columns[std::size_t(column)], r));
    // With 6 table columns and 40 mark columns, column 6 is question 1, column 45 is question 40,
    // and column 46 falls through to the last line.
    if (const int k = column - columns + 1; k <= m_questionColumns)
        return k <= r.marks().questionCount() ? qtText(r.marks().right(k) ? RightMark : WrongMark) : QString();
    return isNew(row) ? QStringLiteral("новая") : QString();
}

bool RecordsModel::numeric(int column) const
{
    // The size is checked first, since mark columns and the last one have no entry in m_columns.
    return column < int(m_columns.size()) && m_columns[std::size_t(column)]->align == Align::Right;
}

QStringList RecordsModel::tests(int row) const
{
    const std::string_view test = record(row).testName();
    return test.empty() ? QStringList() : QStringList{qtText(test)};
}

QString RecordsModel::name(int row) const
{
    return qtText(studentLabel(record(row).student()));
}

QVariant RecordsModel::classOf(int row) const
{
    return qtText(record(row).file().className);
}

QString RecordsModel::grade(int row, int column) const
{
    // The column is known by its header text, so this text must change together with the header in
    // the column list.
    const bool gradeColumn = column < int(m_columns.size()) && m_columns[std::size_t(column)]->header == "Оценка";
    return gradeColumn ? qtText(record(row).grade()) : QString();
}

bool RecordsModel::isNew(int row) const
{
    if (!m_seenByFile)
        return false;
    const StudentRecord &r = record(row);
    // If the file's last seen number was 12, record 12 is old and 13 is new; a file not in the map
    // has only new records.
    const auto seen = m_seenByFile->find(r.file().fileName);
    return seen == m_seenByFile->end() || r.number() > seen->second;
}

void RecordsModel::aboutToShow(const FolderReading &next)
{
    // A column for every mark, as the tool's records table has: an own test
    // may have more questions than the built-in tests.
    m_questionColumns = next.questionColumns;
    // Made after m_questionColumns is set, so that the headers and text() agree on where the marks
    // end.
    setHeaders(headers(m_columns, m_questionColumns));
    // Later readings keep the first one's numbers, so a new record stays marked until forgetSeen()
    // lets them be replaced.
    if (m_seenByFile && !m_forgetSeen)
        return;
    m_seenByFile = next.lastNumbers;
    m_forgetSeen = false;
}
