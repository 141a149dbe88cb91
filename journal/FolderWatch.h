#pragma once
// Watches the results folder while the lesson goes on: a change of the
// folder or of one of its files is told once things have settled for a
// moment, and a check is due every little while besides, for a network
// share that tells of no change.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class FolderWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 250;    // a student's append is one write; a copied folder, many
    static constexpr int CheckEveryMs = 1500; // so that a record shows within two seconds anyway
    static constexpr int MaxWatchedFiles = 2000; // beyond them, the periodic check sees the rest

    explicit FolderWatch(QObject *parent = nullptr);

    void watch(const QString &folder, const QStringList &files);

signals:
    void changed();
    void checkDue();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_check;
};
