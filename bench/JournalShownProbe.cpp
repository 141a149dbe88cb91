// Linked into a copy of test-journal: once the window shows its first
// reading, prints the benchmark's clock in nanoseconds and the longest gap
// in milliseconds between two ticks of a timer while the folder was read,
// then quits. The program's own main() runs unchanged.
// With JOURNAL_PROBE_APPEND naming a file of records, it then appends those
// to the folder's first results file, as a student's run does, once the
// window watches every file it means to, as it does through a lesson; and
// prints too the milliseconds until the window shows them and the longest
// gap meanwhile.
// With JOURNAL_PROBE_SORT naming a column of «Записи», it instead sorts the
// records by it, as a click on its header does, and prints the milliseconds
// until they are in order and the longest gap meanwhile.
// With JOURNAL_PROBE_CANCEL set, it presses Esc at the reading's first
// report of progress and prints, instead of the time shown, 0, the longest
// gap while the folder was read, the milliseconds until the window told
// the reading cancelled, and until no thread of it ran; -1 for both when
// the reading was shown first.

#include "bench/BenchStats.h"
#include "journal/FolderReader.h"
#include "journal/FolderWatch.h"
#include "journal/JournalFilter.h"
#include "journal/JournalWindow.h"
#include "journal/SortedRows.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int TickMs = 5;

class ShownProbe : public QObject
{
public:
    explicit ShownProbe(QObject *parent) : QObject(parent)
    {
        m_tick.setInterval(TickMs);
        connect(&m_tick, &QTimer::timeout, this, &ShownProbe::tick);
        m_tick.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_window)
            if ((m_window = qobject_cast<JournalWindow *>(watched))) {
                connect(m_window, &JournalWindow::shown, this, [this] {
                    // After the paint of the rows that are now there.
                    QTimer::singleShot(0, this, &ShownProbe::shown);
                });
                if (!qEnvironmentVariable("JOURNAL_PROBE_CANCEL").isEmpty())
                    cancelAtFirstProgress(m_window->findChild<FolderReader *>());
            }
        return false;
    }

private:
    void cancelAtFirstProgress(FolderReader *reader)
    {
        m_reader = reader;
        connect(reader, &FolderReader::progressed, this, [this] {
            if (m_askedNs)
                return;
            m_askedNs = bench::monotonicNs();
            QApplication::setActiveWindow(m_window); // no window manager gives it the keyboard
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
            QTest::keyClick(to, Qt::Key_Escape); // through the shortcuts, as a key pressed is
        });
        connect(reader, &FolderReader::cancelled, this, [this] { m_answeredNs = bench::monotonicNs(); });
    }

    void shown()
    {
        tick(); // the gap of the showing itself, which may end here before the timer's turn
        if (m_reader) {
            std::printf("0 %.1f -1 -1", double(m_longestGapNs) / 1e6);
            finish();
            return;
        }
        if (m_askedNs) {
            std::printf(" %.1f %.1f", double(m_lastTick - m_askedNs) / 1e6, double(m_longestGapNs) / 1e6);
        } else {
            std::printf("%lld %.1f", m_lastTick, double(m_longestGapNs) / 1e6);
            m_appendDue = !qEnvironmentVariable("JOURNAL_PROBE_APPEND").isEmpty();
            if (sortRecords() || m_appendDue)
                return;
        }
        finish();
    }

    void finish()
    {
        std::printf("\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    // False when no column is named.
    bool sortRecords()
    {
        auto *records = m_window->findChild<QTableView *>(QStringLiteral("records"));
        auto *filter = records ? qobject_cast<JournalFilter *>(records->model()) : nullptr;
        const QString header = qEnvironmentVariable("JOURNAL_PROBE_SORT");
        int column = -1;
        for (int c = 0; filter && c < filter->columnCount(); ++c)
            if (filter->headerData(c, Qt::Horizontal).toString() == header)
                column = c;
        if (header.isEmpty() || column < 0)
            return false;
        m_appendDue = false;
        connect(filter->sortedRows(), &SortedRows::sorted, this, [this] {
            QTimer::singleShot(0, this, &ShownProbe::shown); // after the paint of the rows in order
        });
        m_longestGapNs = 0;
        m_askedNs = bench::monotonicNs();
        records->sortByColumn(column, Qt::AscendingOrder);
        return true;
    }

    // False when there are none to append.
    bool appendRecords()
    {
        QFile records(qEnvironmentVariable("JOURNAL_PROBE_APPEND"));
        const QDir folder(m_window->folder());
        const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        if (records.fileName().isEmpty() || files.isEmpty() || !records.open(QIODevice::ReadOnly))
            return false;
        QFile file(folder.filePath(files.front()));
        if (!file.open(QIODevice::Append))
            return false;
        m_longestGapNs = 0;
        m_askedNs = bench::monotonicNs();
        file.write(records.readAll());
        return true;
    }

    void tick()
    {
        const long long now = bench::monotonicNs();
        if (m_lastTick)
            m_longestGapNs = std::max(m_longestGapNs, now - m_lastTick);
        m_lastTick = now;
        if (m_answeredNs && m_reader->idle()) {
            std::printf("0 %.1f %.1f %.1f", double(m_longestGapNs) / 1e6, double(m_answeredNs - m_askedNs) / 1e6,
                        double(now - m_askedNs) / 1e6);
            m_answeredNs = 0;
            finish();
            return;
        }
        if (m_appendDue && m_window->findChild<FolderWatch *>()->watchingAll()) {
            m_appendDue = false;
            if (!appendRecords())
                finish();
        }
    }

    QTimer m_tick;
    long long m_lastTick = 0, m_longestGapNs = 0;
    long long m_askedNs = 0; // when the records were appended or the sort asked for
    bool m_appendDue = false; // once every file is watched
    JournalWindow *m_window = nullptr;
    FolderReader *m_reader = nullptr; // when Esc is to be pressed
    long long m_answeredNs = 0; // when the window told the reading cancelled
};

void watchForTheReading()
{
    QCoreApplication::instance()->installEventFilter(new ShownProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheReading)
