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
    connect(&m_adding, &QTimer::timeout, this, &FolderWatch::addSome);
}

void FolderWatch::watch(const QString &folder, const QStringList &files)
{
    m_check.start();
    QStringList wanted = files.mid(0, MaxWatchedFiles);
    if (folder == m_folder && wanted == m_files)
        return;
    if (const QStringList watched = m_watcher.files() + m_watcher.directories(); !watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watcher.addPath(folder);
    m_folder = folder;
    m_files = std::move(wanted);
    m_added = 0;
    m_adding.start();
}

void FolderWatch::addSome()
{
    const QStringList some = m_files.mid(m_added, FilesAtATime);
    if (!some.isEmpty())
        m_watcher.addPaths(some);
    m_added += some.size();
    if (m_added >= m_files.size())
        m_adding.stop();
}
