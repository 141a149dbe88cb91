#pragma once
// Reads a results folder on a thread of its own, so that the window answers
// whatever the folder holds; tells how far it got, and can be cancelled at
// once: a reading cancelled ends on its own, unseen, and makes no report.

#include "journal/FolderReading.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class FolderReader : public QObject
{
    Q_OBJECT

public:
    explicit FolderReader(QObject *parent = nullptr);
    ~FolderReader() override; // stops the readings and waits for them

    // Reads the folder afresh; asked while a reading runs, it follows that one.
    void read(const QString &folder);
    // Reads it again only when its files differ from those last read: for a
    // network share, which tells of no change.
    void readIfChanged(const QString &folder);
    void cancel(); // tells `cancelled` before it returns
    // The teacher's own tests the readings from now on check their records against.
    void setTests(std::vector<RecordedTest> tests);
    // Lets go of a reading no longer shown on a thread of its own: a
    // school's records are too many to free between two events.
    void retire(std::shared_ptr<const FolderReading> reading);
    bool busy() const { return m_running; }
    // No thread of it runs, not even one cancelled.
    bool idle() const { return m_threads.empty(); }
    // A reading of `folder` has begun and none is to follow it.
    bool reading(const QString &folder) const { return m_running && !m_next && m_folder == folder; }

signals:
    void progressed(int filesRead, int files);
    void finished(std::shared_ptr<const FolderReading> reading, const QString &folder);
    void cancelled();
    // The folder's files were looked at to tell whether they changed, in `ms`.
    void looked(qint64 ms);

private:
    struct Request
    {
        QString folder;
        bool onlyIfChanged = false;
    };
    void start(const Request &request);
    // The reading numbered `id` has ended, with what it read unless it was
    // cancelled or found the files unchanged; its look at the files took `lookMs`.
    void ended(std::uint64_t id, std::shared_ptr<const FolderReading> reading, std::uint64_t state, qint64 lookMs,
               const QString &folder);
    // Runs on this object's thread once the events before it are handled.
    template <class Call>
    void later(Call call)
    {
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    }

    bool m_running = false; // the reading last begun, to be shown
    std::uint64_t m_started = 0; // its number
    QString m_folder; // the one being read
    std::shared_ptr<const std::vector<RecordedTest>> m_tests = std::make_shared<const std::vector<RecordedTest>>();
    std::optional<Request> m_next;
    QString m_lastFolder;
    std::optional<std::uint64_t> m_lastState; // the names, sizes and times of the files last read, hashed
    std::map<std::uint64_t, std::jthread> m_threads; // by number, those cancelled too until they end
    std::jthread m_retiring;
};
