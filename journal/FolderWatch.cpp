#include "journal/FolderWatch.h"

FolderWatch::FolderWatch(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_check.setInterval(CheckEveryMs);
    const auto settle = [this] { m_settle.start(); };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    connect(&m_settle, &QTimer::timeout, this, &FolderWatch::changed);
    connect(&m_check, &QTimer::timeout, this, &FolderWatch::checkDue);
}

void FolderWatch::watch(const QString &folder, const QStringList &files)
{
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watcher.addPath(folder);
    if (!files.isEmpty())
        m_watcher.addPaths(files.mid(0, MaxWatchedFiles));
    m_check.start();
}
