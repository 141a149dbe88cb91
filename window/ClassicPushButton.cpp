/*
 * Adds Enter handling and an optional guard against early clicks to a push button: showEvent
 * restarts a timer, and event() drops mouse buttons while justAppeared() holds.
 */
#include "window/ClassicPushButton.h"

#include <QApplication>
#include <QKeyEvent>

ClassicPushButton::ClassicPushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

bool ClassicPushButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click arrives as this type, so guarding plain presses alone
    // would let it through.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (justAppeared()) {
            event->accept(); // swallowed: neither pressed nor passed on
            return true;
        }
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void ClassicPushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which must not count as a modifier held by the
    // user.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) // holding Enter presses once
        click();
    event->accept();
}

void ClassicPushButton::showEvent(QShowEvent *event)
{
    m_shown.start();
    QPushButton::showEvent(event);
}

bool ClassicPushButton::justAppeared() const
{
    // The timer is invalid until the first show, when elapsed() would mean nothing.
    return m_guardAfterShow && m_shown.isValid() && m_shown.elapsed() < QApplication::doubleClickInterval();
}
