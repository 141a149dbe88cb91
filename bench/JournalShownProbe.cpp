// Linked into a copy of test-journal: once the window shows its first
// reading, prints the benchmark's clock in nanoseconds and the longest gap
// in milliseconds between two ticks of a timer while the folder was read,
// then quits. The program's own main() runs unchanged.

#include "bench/BenchStats.h"
#include "journal/JournalWindow.h"

#include <QApplication>
#include <QEvent>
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
            if ((m_window = qobject_cast<JournalWindow *>(watched)))
                connect(m_window, &JournalWindow::shown, this, [this] {
                    // After the paint of the rows that are now there.
                    QTimer::singleShot(0, this, [this] {
                        tick(); // the gap of the showing itself, which may end here before the timer's turn
                        std::printf("%lld %.1f\n", m_lastTick, double(m_longestGapNs) / 1e6);
                        std::fflush(stdout);
                        QCoreApplication::quit();
                    });
                });
        return false;
    }

private:
    void tick()
    {
        const long long now = bench::monotonicNs();
        if (m_lastTick)
            m_longestGapNs = std::max(m_longestGapNs, now - m_lastTick);
        m_lastTick = now;
    }

    QTimer m_tick;
    long long m_lastTick = 0, m_longestGapNs = 0;
    JournalWindow *m_window = nullptr;
};

void watchForTheReading()
{
    QCoreApplication::instance()->installEventFilter(new ShownProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheReading)
