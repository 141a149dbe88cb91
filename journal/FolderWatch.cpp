/*
 * Gathers the notices of two watchers into one changed(), and emits checkDue() from a repeating
 * timer. watch() compares the files wanted with those watched, drops the surplus at once and
 * leaves the new ones to addSome(), which takes a batch per timer turn. A further call to watch()
 * replaces whatever is still waiting.
 */
#include "journal/FolderWatch.h"

#include <QSet>

#include <algorithm>
#include <limits>

FolderWatch::FolderWatch(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_check.setInterval(CheckEveryMs);
    // Starting a running timer begins its wait again: notices at 0, 100 and 200 ms give one
    // changed() at about 450 ms.
    const auto settle = [this] { m_settle.start(); };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    connect(&m_notices, &ChangeNotices::changed, this, settle);
    connect(&m_settle, &QTimer::timeout, this, &FolderWatch::changed);
    connect(&m_check, &QTimer::timeout, this, &FolderWatch::checkDue);
    connect(&m_adding, &QTimer::timeout, this, &FolderWatch::addSome);
}

void FolderWatch::watch(const QString &folder, const QStringList &files)
{
    m_check.start();
    // When the notices cover the folder, no file is wanted, and those watched singly are let go
    // below.
    const QStringList wanted = m_notices.watch(folder) ? QStringList() : files.mid(0, MaxWatchedFiles);
    const QSet<QString> keep(wanted.begin(), wanted.end());
    const QStringList watchedFiles = m_watcher.files();
    const QSet<QString> watched(watchedFiles.begin(), watchedFiles.end());
    QStringList gone = folder == m_folder ? QStringList() : m_watcher.directories();
    for (const QString &file : watchedFiles)
        if (!keep.contains(file))
            gone << file;
    // Qt prints a warning when given an empty list, hence the test here and in addSome().
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    if (!m_watcher.directories().contains(folder)) // a new one, one made again since, or one not watched before
        m_watcher.addPath(folder);
    m_folder = folder;
    m_toAdd.clear();
    for (const QString &file : wanted)
        if (!watched.contains(file))
            m_toAdd << file;
    m_added = 0;
    if (m_toAdd.isEmpty())
        m_adding.stop();
    else
        m_adding.start();
}

void FolderWatch::checkTook(qint64 ms)
{
    // A check of 10 ms would give 1000 and is raised to 1500; one of 40 ms gives 4000.
    const qint64 apart = std::clamp<qint64>(ms * CheckTimesItsCost, CheckEveryMs, std::numeric_limits<int>::max());
    // Setting the interval of a running timer restarts its wait, so an unchanged one is left
    // alone.
    if (apart != m_check.interval())
        m_check.setInterval(static_cast<int>(apart));
}

void FolderWatch::addSome()
{
    const QStringList some = m_toAdd.mid(m_added, FilesAtATime);
    if (!some.isEmpty())
        m_watcher.addPaths(some);
    // With 250 files the turns add 100, 100 and 50, and the third stops the timer.
    m_added += some.size();
    if (m_added >= m_toAdd.size())
        m_adding.stop();
}
