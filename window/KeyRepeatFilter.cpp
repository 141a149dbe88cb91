#include "window/KeyRepeatFilter.h"

#include "window/SystemKeyPresses.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isTextField(const QWidget *widget)
{
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    return qobject_cast<const QLineEdit *>(widget) || (combo && combo->isEditable());
}

bool editsText(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backspace: case Qt::Key_Delete:
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return !key.text().isEmpty() && key.text().front().isPrint();
    }
}

} // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject *parent)
    : KeyRepeatFilter(QGuiApplication::platformName() == QLatin1String("xcb") ? KeyTimes::ByServer : KeyTimes::ByToolkit,
                      parent)
{
}

KeyRepeatFilter::KeyRepeatFilter(KeyTimes times, QObject *parent)
    : QObject(parent), m_serverTimes(times == KeyTimes::ByServer)
{
    watchSystemKeyPresses();
}

bool KeyRepeatFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (key.timestamp() == 0 && !event->spontaneous())
            moveAheadOfOtherFilters();
        if (isFreshPressBySystem(key)) {
            // The toolkit missed the key's last release: the press goes on
            // as the fresh one it is, to the buttons too.
            QKeyEvent fresh(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                            key.nativeModifiers(), key.text(), false, key.count(), key.device());
            fresh.setTimestamp(key.timestamp());
            QCoreApplication::sendEvent(watched, &fresh);
            event->setAccepted(fresh.isAccepted());
            return true;
        }
        if (isRepeat(key) && !(isTextField(QApplication::focusWidget()) && editsText(key)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// X repeats a held key as a release and a press at the same moment. The
// toolkit tells them from a real release and press by finding the press
// already queued behind the release, which it sometimes is not yet. A key
// event without a time is a copy another part of the program sends on
// after the original: it keeps the original's repeat mark, and has no time
// to compare.
bool KeyRepeatFilter::isRepeat(const QKeyEvent &key)
{
    if (key.isAutoRepeat())
        return true;
    if (!m_serverTimes || key.timestamp() == 0)
        return false;
    if (key.type() == QEvent::KeyRelease) {
        m_releasedKey = key.key();
        m_releasedAt = key.timestamp();
        return false;
    }
    return key.key() == m_releasedKey && key.timestamp() == m_releasedAt;
}

// With a screen reader listening, the toolkit's bridge to it holds back
// each key the window system delivers, asks the reader whether it takes
// the key, and sends on a copy without the key's time. Its filter on the
// program comes before this one when installed later: this one then sees
// the copies alone. Installed again (after the event it looks at), it
// comes first and judges the window system's own events, with their times.
void KeyRepeatFilter::moveAheadOfOtherFilters()
{
    QMetaObject::invokeMethod(
        this, [this] { QCoreApplication::instance()->installEventFilter(this); }, Qt::QueuedConnection);
}
