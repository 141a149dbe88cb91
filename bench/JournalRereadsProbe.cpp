// Linked into a copy of test-journal: once the window shows its first
// reading, appends a record to the folder's first results file, as a
// student's run does, each time the last one is shown, JOURNAL_PROBE_REREADS
// times; then leaves the folder alone for JOURNAL_PROBE_IDLE_S seconds once
// every file is watched. Prints the resident memory after the first reading
// and after the last, in KiB, and the share of a core the window took while
// idle, in per cent. The program's own main() runs unchanged.

#include "journal/FolderReader.h"
#include "journal/FolderWatch.h"
#include "journal/JournalWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int SettleMs = 1000; // between looks at the memory

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

double cpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class RereadsProbe : public QObject
{
public:
    explicit RereadsProbe(QObject *parent)
        : QObject(parent), m_rereads(qEnvironmentVariableIntValue("JOURNAL_PROBE_REREADS")),
          m_idleSeconds(qEnvironmentVariableIntValue("JOURNAL_PROBE_IDLE_S"))
    {
        m_record = qEnvironmentVariable("JOURNAL_PROBE_APPEND");
        m_settling.setSingleShot(true);
        m_settling.setInterval(SettleMs);
        connect(&m_settling, &QTimer::timeout, this, &RereadsProbe::settled);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_window)
            if ((m_window = qobject_cast<JournalWindow *>(watched)))
                connect(m_window, &JournalWindow::shown, this, [this] {
                    m_settling.start(); // a reading that follows it starts the wait again
                });
        return false;
    }

private:
    // Once no reading runs, not even one asked for by the periodic check,
    // and the memory has stopped falling: the reading before is let go of
    // on a thread of its own, the longer the more the machine has to do.
    void settled()
    {
        const long kib = residentKiB();
        const bool falling = kib < m_before;
        m_before = kib;
        if (!m_window->findChild<FolderReader *>()->idle() || falling) {
            m_settling.start();
            return;
        }
        m_before = std::numeric_limits<long>::max();
        if (m_shown++ == 0)
            m_firstKiB = kib;
        m_lastKiB = kib;
        if (m_shown <= m_rereads)
            append();
        else
            waitForTheWatch();
    }

    void append()
    {
        QFile records(m_record);
        const QDir folder(m_window->folder());
        const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        QFile file(files.isEmpty() ? QString() : folder.filePath(files.front()));
        if (!records.open(QIODevice::ReadOnly) || !file.open(QIODevice::Append)) {
            std::printf("no file to append to\n");
            QCoreApplication::exit(1);
            return;
        }
        file.write(records.readAll());
    }

    void waitForTheWatch()
    {
        if (!m_window->findChild<FolderWatch *>()->watchingAll()) {
            QTimer::singleShot(SettleMs, this, &RereadsProbe::waitForTheWatch);
            return;
        }
        const double startCpu = cpuSeconds();
        QTimer::singleShot(m_idleSeconds * 1000, this, [this, startCpu] {
            const double idle = 100.0 * (cpuSeconds() - startCpu) / m_idleSeconds;
            std::printf("%ld %ld %.2f\n", m_firstKiB, m_lastKiB, idle);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

    const int m_rereads;
    const int m_idleSeconds;
    QString m_record;
    QTimer m_settling;
    int m_shown = 0;
    long m_before = std::numeric_limits<long>::max(); // this reading's last look at the memory
    long m_firstKiB = 0, m_lastKiB = 0;
    JournalWindow *m_window = nullptr;
};

void probe()
{
    QCoreApplication::instance()->installEventFilter(new RereadsProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(probe)
