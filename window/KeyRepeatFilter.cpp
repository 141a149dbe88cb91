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
    : QObject(parent), m_onX(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    watchSystemKeyPresses();
}

bool KeyRepeatFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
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
// already queued behind the release, which it sometimes is not yet.
bool KeyRepeatFilter::isRepeat(const QKeyEvent &key)
{
    if (key.isAutoRepeat())
        return true;
    if (key.type() == QEvent::KeyRelease) {
        m_releasedKey = key.key();
        m_releasedAt = key.timestamp();
        return false;
    }
    return m_onX && key.key() == m_releasedKey && key.timestamp() == m_releasedAt;
}
