/*
 * Filters events at the native window, swallowing input there and handing keys to the front widget
 * while that is visible. The filter lasts from constructor to destructor, and both windows are
 * held by QPointer, so either may be destroyed first.
 */
#include "window/BlockedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

// windowHandle() is null until the native window exists; a blocker made before then does nothing.
BlockedWindow::BlockedWindow(QWidget *window, QWidget *front)
    : m_window(window ? window->window()->windowHandle() : nullptr), m_front(front)
{
    if (!m_window)
        return;
    // The window's input arrives at its platform window before any control.
    m_window->installEventFilter(this);
    if (m_front)
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *active) {
            if (active && active == m_window)
                bringFrontForward();
        });
}

BlockedWindow::~BlockedWindow()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool BlockedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !event->isInputEvent())
        return QObject::eventFilter(watched, event);
    if (m_front && m_front->isVisible()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            bringFrontForward();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Sent straight to the widget, not to m_window, so the key does not come back through
            // this filter.
            QApplication::sendEvent(m_front->focusWidget() ? m_front->focusWidget() : m_front.data(), event);
            break;
        default:
            break;
        }
    }
    // Input stops here even when there is no front widget to take it.
    return true;
}

void BlockedWindow::bringFrontForward()
{
    if (!m_front || !m_front->isVisible())
        return;
    m_front->raise();
    m_front->activateWindow();
}
