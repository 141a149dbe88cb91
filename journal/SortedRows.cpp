/*
 * A flat proxy that shows its source's rows in sorted order, held as two opposite maps between
 * proxy and source rows. Small tables are sorted at once; larger ones on a worker thread that
 * reads the source directly, so stop() must finish that thread before the source's rows change. A
 * finished order is posted back to this object and applied only if no newer request or reset has
 * come in between. While the maps are empty, rows pass through unchanged.
 */
#include "journal/SortedRows.h"

#include "journal/JournalTable.h"
#include "journal/SortOrder.h"

#include <QMetaObject>

SortedRows::SortedRows(QObject *parent) : QAbstractProxyModel(parent)
{
}

SortedRows::~SortedRows()
{
    // The worker uses this object and the source model, so it has to end while both are still
    // whole.
    stop();
}

void SortedRows::setSourceModel(QAbstractItemModel *model)
{
    stop();
    beginResetModel();
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(model);
    m_sourceRows.clear();
    m_rows.clear();
    if (model) {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            stop(); // it reads the rows about to go
            beginResetModel();
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            m_sourceRows.clear();
            m_rows.clear();
            const bool atOnce = sourceModel()->rowCount() <= m_sortedAtOnce;
            // The reset under way already tells views that everything changed, so no layout
            // signals are sent here.
            if (m_column >= 0 && atOnce)
                apply(*sortOrder(*sourceModel(), m_column, m_order, JournalTable::SortRole), false);
            endResetModel();
            // Started only after the reset has ended, because the order arrives later as a layout
            // change of its own.
            if (m_column >= 0 && !atOnce)
                start(); // meanwhile in the folder's order
        });
    }
    endResetModel();
}

void SortedRows::sort(int column, Qt::SortOrder order)
{
    m_column = column;
    m_order = order;
    start();
}

void SortedRows::start()
{
    stop();
    if (!sourceModel())
        return;
    if (m_column < 0 || sourceModel()->rowCount() <= m_sortedAtOnce) {
        // No stop token is passed, so sortOrder() always returns an order and can be dereferenced.
        // A negative column yields the source's own order.
        apply(*sortOrder(*sourceModel(), m_column, m_order, JournalTable::SortRole), true);
        return;
    }
    m_pending = true;
    // The column, order and request number are copied in, so the worker does not read members that
    // a later sort() may change. The rows on show keep their present order until the new one is
    // applied.
    m_sorting = std::jthread([this, asked = m_asked, model = sourceModel(), column = m_column, order = m_order](std::stop_token stop) {
        std::optional<std::vector<int>> rows = sortOrder(*model, column, order, JournalTable::SortRole, stop);
        if (!rows)
            return;
        QMetaObject::invokeMethod(this, [this, asked, rows = std::move(*rows)]() mutable {
            if (asked != m_asked)
                return; // asked again meanwhile, or the rows changed
            m_pending = false;
            apply(std::move(rows), true);
        }, Qt::QueuedConnection);
    });
}

// The thread stopped, and any order it has sent out made void.
void SortedRows::stop()
{
    // Joining the thread is not enough, as its result may already be queued. If the worker took
    // number 5, raising the counter to 6 makes that queued call return without applying.
    ++m_asked;
    m_pending = false;
    if (m_sorting.joinable()) {
        m_sorting.request_stop();
        m_sorting.join();
    }
}

void SortedRows::apply(std::vector<int> order, bool asLayoutChange)
{
    // An order made for a different number of rows would map outside the source, so it is dropped.
    if (int(order.size()) != sourceModel()->rowCount())
        return;
    QModelIndexList before, sources;
    if (asLayoutChange) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        before = persistentIndexList();
        // Persistent indexes are translated to source rows while the old maps still stand, then
        // back through the new ones, so selections stay on the same records.
        for (const QModelIndex &index : before)
            sources << mapToSource(index);
    }
    m_sourceRows = std::move(order);
    m_rows.assign(m_sourceRows.size(), 0);
    // Builds the inverse map: for order 2, 0, 1 the first shown row is source row 2, so m_rows
    // becomes 1, 2, 0.
    for (std::size_t row = 0; row < m_sourceRows.size(); ++row)
        m_rows[std::size_t(m_sourceRows[row])] = int(row);
    if (asLayoutChange) {
        QModelIndexList after;
        for (const QModelIndex &source : sources)
            after << mapFromSource(source);
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    emit sorted();
}

QModelIndex SortedRows::index(int row, int column, const QModelIndex &parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex SortedRows::parent(const QModelIndex &) const
{
    return {};
}

int SortedRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int SortedRows::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex SortedRows::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    // Empty maps mean the source's own order, as after a reset while a long sort is still running.
    const int row = m_sourceRows.empty() ? proxyIndex.row() : m_sourceRows[std::size_t(proxyIndex.row())];
    return sourceModel()->index(row, proxyIndex.column());
}

QModelIndex SortedRows::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int row = m_rows.empty() ? sourceIndex.row() : m_rows[std::size_t(sourceIndex.row())];
    return createIndex(row, sourceIndex.column());
}
