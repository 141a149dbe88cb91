#pragma once
// The base of the window's tables: rows over one reading of the folder,
// each row with a key that finds it again in the next reading, so that the
// teacher's selection survives the records that arrive.

#include "journal/FolderReading.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

class JournalTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        SortRole = Qt::UserRole, // a number as a number, a text as text
        TestsRole,               // the tests the row is of; none for a row of no test
        NameRole,                // the student or the file the row is of
        NewRole,                 // true for a record that arrived while the window was open
        ClassRole,               // the class the row is of, empty outside any class; none for a row of no student
        FailingRole,             // whether the row's attempt that counts is a «2»; none where no row has one
    };

    explicit JournalTable(QStringList headers, QObject *parent = nullptr);

    void setReading(std::shared_ptr<const FolderReading> reading);
    const FolderReading *reading() const { return m_reading.get(); }

    virtual QString rowKey(int row) const = 0;
    virtual int rowWithKey(const QString &key) const; // -1 when no row has it

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    virtual int rows() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual bool numeric(int /*column*/) const { return false; }
    virtual QStringList tests(int row) const = 0;
    virtual QString name(int row) const = 0;
    virtual QString grade(int /*row*/, int /*column*/) const { return {}; } // a grade mark, to be coloured
    virtual bool isNew(int /*row*/) const { return false; }
    virtual QVariant classOf(int /*row*/) const { return {}; }
    virtual QVariant failing(int /*row*/) const { return {}; }
    // Before the rows change to those of `next`.
    virtual void aboutToShow(const FolderReading & /*next*/) {}
    // The rows of the reading shown made again, after a change of what they show.
    void showAgain();
    // Columns that follow the reading: called from aboutToShow.
    void setHeaders(QStringList headers) { m_headers = std::move(headers); }

private:
    QStringList m_headers;
    std::shared_ptr<const FolderReading> m_reading;
};
