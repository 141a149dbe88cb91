#pragma once
// The system's notices of every change under a folder, its class folders
// included: a file made, removed, renamed or written to. Linux tells them
// through inotify on the folders alone, however many files they hold;
// elsewhere none are given here, and the watch looks at the files itself.

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

class ChangeNotices : public QObject
{
    Q_OBJECT

public:
    explicit ChangeNotices(QObject *parent = nullptr);
    ~ChangeNotices() override;

    // Tells of the changes under `folder` from now on, and of no other's.
    // False when the system cannot tell of every one: then none are told.
    bool watch(const QString &folder);

signals:
    void changed();

private:
    void readNotices();
    bool add(const QByteArray &folder); // with every folder in it

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QString m_folder;
    bool m_whole = false; // every folder under it is watched
    std::map<int, QByteArray> m_folders; // by the watch's number
};
