#pragma once
// Reads a results folder on a thread of its own, so that the window answers
// whatever the folder holds; tells how far it got, and can be cancelled.

#include "journal/Journal.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <thread>

class FolderReader : public QObject
{
    Q_OBJECT

public:
    explicit FolderReader(QObject *parent = nullptr);
    ~FolderReader() override; // stops a reading and waits for it

    // Reads the folder afresh; asked while a reading runs, it follows that one.
    void read(const QString &folder);
    // Reads it again only when its files differ from those last read: for a
    // network share, which tells of no change.
    void readIfChanged(const QString &folder);
    void cancel();
    // Lets go of a reading no longer shown on a thread of its own: a million
    // records take a tenth of a second to free.
    void retire(std::shared_ptr<const Journal> journal);
    bool busy() const { return m_running; }
    // A reading of `folder` has begun and none is to follow it.
    bool reading(const QString &folder) const { return m_running && !m_next && m_folder == folder; }

signals:
    void progressed(int filesRead, int files);
    void finished(std::shared_ptr<const Journal> journal, const QString &folder);
    void cancelled();

private:
    struct Request
    {
        QString folder;
        bool onlyIfChanged = false;
    };
    void start(const Request &request);
    void ended();
    // Runs on this object's thread once the events before it are handled.
    template <class Call>
    void later(Call call)
    {
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    }

    bool m_running = false;
    QString m_folder; // the one being read
    std::optional<Request> m_next;
    QString m_lastFolder;
    std::string m_lastState; // the names, sizes and times of the files last read
    std::jthread m_thread;
    std::jthread m_retiring;
};
