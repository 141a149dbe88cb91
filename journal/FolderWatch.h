#pragma once
// Watches the results folder while the lesson goes on: a change of the
// folder or of one of its files is told once things have settled for a
// moment, and a check is due every little while besides, for a network
// share that tells of no change. The check looks at every file: it is due
// the less often the longer it takes, so that a school's folder left alone
// costs next to nothing.

#include "journal/ChangeNotices.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class FolderWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 250;    // a student's append is one write; a copied folder, many
    static constexpr int CheckEveryMs = 1500; // at least, so that a record shows within two seconds anyway
    static constexpr int CheckTimesItsCost = 100; // apart, so that checks take a hundredth of the time
    static constexpr int MaxWatchedFiles = 2000; // beyond them, the periodic check sees the rest
    static constexpr int FilesAtATime = 100; // added between events, so that the window answers meanwhile

    explicit FolderWatch(QObject *parent = nullptr);

    // The folder and its files, of which the first MaxWatchedFiles are
    // watched where the system tells of no change under a folder as a
    // whole. Files watched already stay so: a record appended to one of
    // them while the others are added is seen at once.
    void watch(const QString &folder, const QStringList &files);
    // A check took `ms`: the next are due that much further apart.
    void checkTook(qint64 ms);
    // Every file asked for is watched.
    bool watchingAll() const { return !m_adding.isActive(); }

signals:
    void changed();
    void checkDue();

private:
    void addSome();

    ChangeNotices m_notices;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_check;
    QTimer m_adding; // the files not yet watched, a few each turn
    QString m_folder;
    QStringList m_toAdd; // the files not yet watched
    qsizetype m_added = 0;
};
