#include "journal/JournalPage.h"

#include "journal/JournalFilter.h"
#include "journal/JournalTable.h"
#include "journal/SortedRows.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Columns are fitted to about a screen of rows: the toolkit's thousand, of
// the million rows a school may have, would hold the window noticeably.
constexpr int RowsFittedTo = 50;

} // namespace

JournalPage::JournalPage(JournalTable *model, const QString &title, const char *tableName, QWidget *parent)
    : QWidget(parent), m_title(title), m_model(model), m_filter(new JournalFilter(this)), m_table(new QTableView(this))
{
    m_model->setParent(this);
    m_filter->setTable(m_model);
    m_table->setModel(m_filter);
    m_table->setAccessibleName(title);
    m_table->setObjectName(QLatin1String(tableName));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); // the folder's order until asked
    m_table->horizontalHeader()->setResizeContentsPrecision(RowsFittedTo);
    m_table->setSortingEnabled(true);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });
    layOut(nullptr, nullptr);
}

// The sorting stops before the model goes, which it may not read then, and
// the current row is no longer shown once the page's own parts are gone.
JournalPage::~JournalPage()
{
    m_filter->sortedRows()->stop();
    m_table->selectionModel()->disconnect(this);
}

void JournalPage::layOut(QWidget *above, QWidget *below)
{
    delete layout();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!above && !below) {
        layout->addWidget(m_table);
        return;
    }
    auto *splitter = new QSplitter(Qt::Vertical, this);
    for (QWidget *part : {above, static_cast<QWidget *>(m_table), below})
        if (part)
            splitter->addWidget(part);
    layout->addWidget(splitter);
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
    const QModelIndex current = currentRow();
    const QString key = current.isValid() ? m_model->rowKey(current.row()) : QString();
    const int scrolled = m_table->verticalScrollBar()->value();
    const int scrolledAcross = m_table->horizontalScrollBar()->value();
    change();
    if (const int row = key.isEmpty() ? -1 : m_model->rowWithKey(key); row >= 0)
        m_table->selectionModel()->setCurrentIndex(m_filter->shownIndex(m_model->index(row, current.column())),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->verticalScrollBar()->setValue(scrolled);
    m_table->horizontalScrollBar()->setValue(scrolledAcross);
}

void JournalPage::showReading(const std::shared_ptr<const Journal> &journal)
{
    const bool wasEmpty = m_model->rowCount() == 0;
    keepingPlace([&] { m_model->setJournal(journal); });
    if (wasEmpty) // the first rows: columns as wide as their headers and the rows in sight
        m_table->resizeColumnsToContents();
}

void JournalPage::setFilters(const QString &className, const QString &test, const QString &name)
{
    m_filter->setClass(className);
    m_filter->setTest(test);
    m_filter->setName(name);
}
