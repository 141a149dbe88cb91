#include "journal/ChangeNotices.h"

#include <QSocketNotifier>

// Windows' notices for a folder tell of no write to a file in it: the watch
// watches the files.
ChangeNotices::ChangeNotices(QObject *parent) : QObject(parent)
{
}

ChangeNotices::~ChangeNotices() = default;

bool ChangeNotices::watch(const QString &)
{
    return false;
}

void ChangeNotices::readNotices()
{
}

bool ChangeNotices::add(const QByteArray &)
{
    return false;
}
