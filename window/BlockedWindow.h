#pragma once
// While it lives, its window takes no click and no key, as a window under a
// modal dialog; the desktop's close command still reaches it. With a window
// in front, such as the dialog itself, that one keeps the keyboard: when
// the window is activated, by a click or otherwise, the one in front comes
// back to the front with its focus where it was, and keys that reach the
// window meanwhile go to it.

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class BlockedWindow : public QObject
{
    Q_OBJECT

public:
    explicit BlockedWindow(QWidget *window, QWidget *front = nullptr);
    ~BlockedWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringFrontForward();

    QPointer<QWindow> m_window;
    QPointer<QWidget> m_front;
};
