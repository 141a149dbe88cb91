#pragma once
// A table's rows in the order of the column the teacher sorts by. A large
// table's order is worked out on a thread of its own and put in place when
// it is ready, so that the window answers meanwhile; the selection stays on
// its rows and the view where it was scrolled.

#include <QAbstractProxyModel>

#include <cstdint>
#include <thread>
#include <vector>

class SortedRows : public QAbstractProxyModel
{
    Q_OBJECT

public:
    static constexpr int SortedAtOnce = 5'000; // rows at most sorted on the window's thread

    explicit SortedRows(QObject *parent = nullptr);
    ~SortedRows() override; // stops a sorting and waits for it

    void setSourceModel(QAbstractItemModel *model) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void setRowsSortedAtOnce(int rows) { m_sortedAtOnce = rows; }
    bool sorting() const { return m_pending; } // an order is being worked out
    // The thread stopped, and any order it has sent out made void: before
    // the table it reads goes.
    void stop();

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

signals:
    void sorted(); // the rows are in the order last asked for

private:
    void start();
    // Puts the rows in `order`; as a change of layout but during a reset.
    void apply(std::vector<int> order, bool asLayoutChange);

    int m_column = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    int m_sortedAtOnce = SortedAtOnce;
    std::vector<int> m_sourceRows; // each row's in the source; empty in the source's order
    std::vector<int> m_rows;       // each source row's here
    std::uint64_t m_asked = 0;     // the order last asked for, to tell it from one overtaken
    bool m_pending = false;
    std::jthread m_sorting;
};
