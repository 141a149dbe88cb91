/*
 * Answers the view's and the filter's questions by passing them to the virtual methods of a
 * derived table, and holds the reading they all draw on. setReading and showAgain wrap each change
 * in a model reset and call aboutToShow inside it, so a derived table can replace its headers
 * there. With no reading rowCount is 0, which keeps the row methods from being called for rows
 * that do not exist.
 */
#include "journal/JournalTable.h"

#include "journal/GradeColours.h"

#include <QFont>

namespace {

// A header on two lines where it has two parts, «Первая: оценка» or «Не
// учтены (не сходятся)», so that a column is as narrow as its figures.
QString shownHeader(QString header)
{
    // The colon and its space both give way to the line break, while a bracket below loses only
    // the space before it. A header with both is broken at the colon.
    if (const qsizetype colon = header.indexOf(QStringLiteral(": ")); colon > 0)
        return header.replace(colon, 2, QLatin1Char('\n'));
    if (const qsizetype bracket = header.indexOf(QStringLiteral(" (")); bracket > 0)
        return header.replace(bracket, 1, QLatin1Char('\n'));
    return header;
}

} // namespace

JournalTable::JournalTable(QStringList headers, QObject *parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers))
{
}

void JournalTable::setReading(std::shared_ptr<const FolderReading> reading)
{
    beginResetModel();
    // Called while m_reading is still the old reading, so an override must use the one it is
    // handed.
    if (reading)
        aboutToShow(*reading);
    m_reading = std::move(reading);
    endResetModel();
}

void JournalTable::showAgain()
{
    beginResetModel();
    if (m_reading)
        aboutToShow(*m_reading);
    endResetModel();
}

// Walks the rows in order, building a key for each, and gives the first match.
int JournalTable::rowWithKey(const QString &key) const
{
    for (int row = 0, count = rowCount(); row < count; ++row)
        if (rowKey(row) == key)
            return row;
    return -1;
}

int JournalTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: rows have no children. The check for a reading also guards rows(), which may
    // use it unchecked.
    return parent.isValid() || !m_reading ? 0 : rows();
}

int JournalTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant JournalTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return shownHeader(m_headers[section]);
    // The screen reader and the tooltip get the header unbroken, on one line.
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return m_headers[section];
    return {};
}

QVariant JournalTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        return int((numeric(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return gradeColour(grade(row, column));
    case Qt::FontRole:
        if (isNew(row)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case SortRole:
        // Sorts by value, not by spelling: "0,58" becomes 0.58 and "75 %" becomes 75. Text that is
        // no number gives an empty value.
        if (numeric(column)) {
            bool isNumber = false;
            QString number = text(row, column).replace(QLatin1Char(','), QLatin1Char('.')); // "0,58"
            if (number.endsWith(QStringLiteral(" %")))
                number.chop(2);
            const double value = number.toDouble(&isNumber);
            return isNumber ? QVariant(value) : QVariant(); // "—" after every figure
        }
        return text(row, column);
    // From here on the roles describe the whole row, so the filter can ask for them at column 0.
    case TestsRole: return tests(row);
    case NameRole: return name(row);
    case NewRole: return isNew(row);
    case ClassRole: return classOf(row);
    case FailingRole: return failing(row);
    default: return {};
    }
}
