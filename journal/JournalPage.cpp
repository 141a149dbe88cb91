/*
 * Joins a table model, the filter over it and a view, and keeps the sort order and splitter
 * heights in the settings. A new reading enters through showReading, which changes the model
 * inside keepingPlace and then fits the columns, or leaves that to showEvent while the page is
 * hidden. The view's indexes belong to the filter, so they are mapped before they reach the model.
 * A change of the current row calls showCurrent, where a derived page fills its own parts.
 */
#include "journal/JournalPage.h"

#include "journal/JournalFilter.h"
#include "journal/JournalHeader.h"
#include "journal/JournalTable.h"
#include "journal/SortedRows.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Columns are fitted to about a screen of rows: the toolkit's thousand, of
// the million rows a school may have, would hold the window noticeably.
constexpr int RowsFittedTo = 50;
constexpr int RowPadding = 4;       // above and below a row's line, together
constexpr int LinesAboveTable = 5;  // at first, of the figures above a table

} // namespace

JournalPage::JournalPage(JournalTable *model, const QString &title, const char *tableName, QWidget *parent)
    : QWidget(parent), m_title(title), m_model(model), m_filter(new JournalFilter(this)), m_table(new QTableView(this))
{
    // The page owns the model from here on, whatever parent it was made with.
    m_model->setParent(this);
    m_filter->setTable(m_model);
    m_table->setHorizontalHeader(new JournalHeader(m_table));
    m_table->setModel(m_filter);
    m_table->setAccessibleName(title);
    // Set before any settings are read, since settingsKey builds its keys from this name.
    m_table->setObjectName(QLatin1String(tableName));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int rowHeight = m_table->fontMetrics().lineSpacing() + RowPadding;
    m_table->verticalHeader()->setMinimumSectionSize(rowHeight); // which some styles set higher
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Has to precede setSortingEnabled, which sorts at once by the column the indicator marks.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); // the folder's order until asked
    m_table->horizontalHeader()->setResizeContentsPrecision(RowsFittedTo);
    m_table->setSortingEnabled(true);
    QSettings settings;
    // The saved column may lie outside this table's columns; it is then ignored, as is the default
    // of -1.
    if (const int column = settings.value(settingsKey("sortColumn"), -1).toInt(); column >= 0 && column < m_model->columnCount())
        m_table->sortByColumn(column, Qt::SortOrder(settings.value(settingsKey("sortOrder")).toInt()));
    // Connected only after the saved order is applied, so that restoring it does not write it
    // back.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        QSettings settings;
        settings.setValue(settingsKey("sortColumn"), column);
        settings.setValue(settingsKey("sortOrder"), int(order));
    });
    // Has to follow setModel, which gives the view a new selection model.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });
}

void JournalPage::layOutIfNeeded()
{
    // A page that called layOut in its constructor has a layout by now and is left alone.
    if (!layout())
        layOut(nullptr, nullptr);
}

// The sorting stops before the model goes, which it may not read then, and
// the current row is no longer shown once the page's own parts are gone.
JournalPage::~JournalPage()
{
    m_filter->sortedRows()->stop();
    m_table->selectionModel()->disconnect(this);
}

void JournalPage::layOut(QWidget *above, QWidget *below, int linesBelow)
{
    m_linesBelow = linesBelow;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // No splitter is made here, so m_splitter stays null and showEvent has no heights to restore.
    if (!above && !below) {
        layout->addWidget(m_table);
        return;
    }
    m_splitter = new QSplitter(Qt::Vertical, this);
    for (QWidget *part : {above, static_cast<QWidget *>(m_table), below})
        if (part) {
            m_splitter->addWidget(part);
            // Only the table stretches: when the window grows, the texts above and below keep
            // their heights.
            m_splitter->setStretchFactor(m_splitter->count() - 1, part == m_table ? 1 : 0);
        }
    layout->addWidget(m_splitter);
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this] { QSettings().setValue(settingsKey("splitter"), m_splitter->saveState()); });
}

QString JournalPage::settingsKey(const char *what) const
{
    // For the table named "gradebook" and "splitter" this gives "pages/gradebook/splitter", so two
    // pages must not share a table name.
    return QStringLiteral("pages/%1/%2").arg(m_table->objectName(), QLatin1String(what));
}

void JournalPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Clears the flag as it reads it, so one delayed fit is done once, however often the page is
    // shown again.
    if (std::exchange(m_fitDue, false))
        fitColumns();
    // Left until the first show because the heights are shared out of the splitter's real height,
    // which it does not have while the page is being built.
    if (m_splitter && !m_splitterRestored) {
        m_splitterRestored = true;
        restoreSplitter();
    }
}

void JournalPage::restoreSplitter()
{
    // Fails when nothing has been saved yet, and the first heights are then worked out below.
    if (m_splitter->restoreState(QSettings().value(settingsKey("splitter")).toByteArray()))
        return;
    const int line = fontMetrics().lineSpacing();
    QList<int> heights;
    int rest = m_splitter->height() - m_splitter->handleWidth() * (m_splitter->count() - 1);
    for (int i = 0; i < m_splitter->count(); ++i) {
        // The first part is the table itself when the page has nothing above it.
        const bool above = i == 0 && m_splitter->widget(i) != m_table;
        heights << (m_splitter->widget(i) == m_table ? 0 : (above ? LinesAboveTable : m_linesBelow) * line + line / 2);
        rest -= heights.back();
    }
    heights[m_splitter->indexOf(m_table)] = std::max(rest, line);
    m_splitter->setSizes(heights);
}

QLabel *JournalPage::selectableText(const QString &accessibleName, const char *objectName)
{
    auto *label = new QLabel(this);
    label->setAccessibleName(accessibleName);
    label->setObjectName(QLatin1String(objectName));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QModelIndex JournalPage::currentRow() const
{
    return m_filter->tableIndex(m_table->currentIndex());
}

void JournalPage::keepingPlace(const std::function<void()> &change)
{
    // The key is taken before the change, because a model reset makes the old index useless and
    // may move the row.
    const QModelIndex current = currentRow();
    const QString key = current.isValid() ? m_model->rowKey(current.row()) : QString();
    const int scrolled = m_table->verticalScrollBar()->value();
    const int scrolledAcross = m_table->horizontalScrollBar()->value();
    change();
    if (const int row = key.isEmpty() ? -1 : m_model->rowWithKey(key); row >= 0)
        m_table->selectionModel()->setCurrentIndex(m_filter->shownIndex(m_model->index(row, current.column())),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Comes after the selection, since making a row current can scroll the view to it.
    m_table->verticalScrollBar()->setValue(scrolled);
    m_table->horizontalScrollBar()->setValue(scrolledAcross);
}

void JournalPage::showReading(const std::shared_ptr<const FolderReading> &reading)
{
    keepingPlace([&] { m_model->setReading(reading); });
    // A page out of sight fits its columns once it shows: every page's
    // texts measured at once would hold the window's first reading.
    if (isVisible())
        fitColumns();
    else
        m_fitDue = true;
}

void JournalPage::fitColumns()
{
    // An empty table does not count as fitted, so the full fit is repeated until there are rows.
    if (!m_fitted) { // the first rows: each column as wide as its texts in sight and its header
        m_fitted = m_model->rowCount() > 0;
        m_table->resizeColumnsToContents();
        return;
    }
    const QAbstractItemView *cells = m_table; // the table keeps its width of a column's texts to itself
    // Widens only: a column 120 wide that needs 90 stays at 120, and one that needs 150 grows to
    // 150.
    for (int column = 0; column < m_model->columnCount(); ++column)
        if (const int needed = std::max(cells->sizeHintForColumn(column), m_table->horizontalHeader()->sectionSizeHint(column));
            needed > m_table->columnWidth(column))
            m_table->setColumnWidth(column, needed);
}

void JournalPage::setFailingOnly(bool only)
{
    m_filter->setFailingOnly(only);
}

void JournalPage::setFilters(const QString &className, const QString &test, const QString &name)
{
    m_filter->setClass(className);
    m_filter->setTest(test);
    m_filter->setName(name);
}
