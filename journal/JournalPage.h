#pragma once
// One tab of the teacher's window: a table over one view of the reading,
// sorted by a click on a header and filtered as the window's filters say,
// with what the page shows of its current row.

#include "journal/FolderReading.h"

#include <QWidget>

#include <functional>
#include <memory>

class JournalFilter;
class JournalTable;
class QLabel;
class QSplitter;
class QTableView;

class JournalPage : public QWidget
{
    Q_OBJECT

public:
    // Takes `model`; the table is named `tableName` for tests and tools.
    JournalPage(JournalTable *model, const QString &title, const char *tableName, QWidget *parent = nullptr);
    ~JournalPage() override;

    QString title() const { return m_title; }
    JournalTable *model() const { return m_model; }
    JournalFilter *filter() const { return m_filter; }
    QTableView *table() const { return m_table; }

    // The new reading, the current row still current where it is there and
    // the view scrolled as it was.
    virtual void showReading(const std::shared_ptr<const FolderReading> &reading);
    // Each column fitted to its texts in sight and its header once the first
    // rows show; from then on only widened where they need more room, so
    // that a column the teacher widened stays. A page out of sight fits
    // them when it shows.
    void fitColumns();
    // The table alone on the page, unless the page has laid out more.
    void layOutIfNeeded();
    // An empty class or test stands for every one.
    virtual void setFilters(const QString &className, const QString &test, const QString &name);
    void setFailingOnly(bool only); // the gradebook's rows of a «2» alone

protected:
    // The rows changed by `change`, the current one kept and the view
    // scrolled as it was.
    void keepingPlace(const std::function<void()> &change);
    // The table's index of the current row; invalid when there is none.
    QModelIndex currentRow() const;
    // The table between `above` and `below`, either of which may be null,
    // in a splitter the teacher can drag; `below` at first `linesBelow` high.
    // Once, in the page's constructor.
    void layOut(QWidget *above, QWidget *below, int linesBelow = 4);
    // What the page shows of the current row, shown again.
    virtual void showCurrent() {}
    // A text the teacher reads and can copy, named for a screen reader.
    QLabel *selectableText(const QString &accessibleName, const char *objectName);
    void showEvent(QShowEvent *event) override;

private:
    // Where the page keeps what the teacher set: the order and the splitter.
    QString settingsKey(const char *what) const;
    // The parts' heights as the teacher left them; at first a few lines for
    // the text above and below, and the rest for the table.
    void restoreSplitter();

    QString m_title;
    JournalTable *m_model = nullptr;
    JournalFilter *m_filter = nullptr;
    QTableView *m_table = nullptr;
    QSplitter *m_splitter = nullptr;
    bool m_splitterRestored = false;
    int m_linesBelow = 0;
    bool m_fitted = false; // the columns, to the first rows
    bool m_fitDue = false; // once the page shows
};
