#pragma once
// «Записи»: every record with its file and number, in the columns of the
// workbook's records sheet, then its marks, one column a question. The
// records that arrived since the folder was first read are marked new.

#include "journal/JournalTable.h"
#include "reports/Columns.h"

#include <string>
#include <unordered_map>
#include <vector>

class RecordsModel : public JournalTable
{
    Q_OBJECT

public:
    explicit RecordsModel(QObject *parent = nullptr);

    // The next reading is of another folder: none of its records is new.
    // Until then the rows stay as they are, being read by a sorting perhaps.
    void forgetSeen() { m_forgetSeen = true; }
    const StudentRecord &record(int row) const { return reading()->summary.records[std::size_t(row)]; }

    QString rowKey(int row) const override;
    int rowWithKey(const QString &key) const override; // without a text made for each of a million rows

protected:
    int rows() const override;
    QString text(int row, int column) const override;
    bool numeric(int column) const override;
    QStringList tests(int row) const override;
    QString name(int row) const override;
    QVariant classOf(int row) const override;
    QString grade(int row, int column) const override;
    bool isNew(int row) const override;
    void aboutToShow(const FolderReading &next) override;

private:
    std::vector<const Column *> m_columns; // then the questions, then «Новая»
    int m_questionColumns = MaxQuestionCount;
    // How many records each file held at the first reading.
    std::shared_ptr<const FolderReading::LastNumbers> m_seenByFile;
    bool m_forgetSeen = false;
};
