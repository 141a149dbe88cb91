#pragma once
// A push button as on the classic desktop: Enter presses it, as Space does.
// A button that leads on to the next page can also ignore clicks for the
// double-click interval after it appears, so that the second click of a
// double click on the button before it does not press it too.

#include <QElapsedTimer>
#include <QPushButton>

class ClassicPushButton : public QPushButton
{
    Q_OBJECT

public:
    ClassicPushButton(const QString &caption, QWidget *parent);

    // Also takes the focus from Tab only: a swallowed click must not pull
    // the focus off the new page's options.
    void ignoreClicksRightAfterShow()
    {
        m_guardAfterShow = true;
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool justAppeared() const;

    bool m_guardAfterShow = false;
    QElapsedTimer m_shown;
};
