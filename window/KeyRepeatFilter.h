#pragma once
// A held key presses once: its auto-repeated presses reach no button,
// option or list of any window of the program, the dialogs included. In a
// text field a held key still types, deletes or moves the cursor again,
// but a held Enter or Escape does not answer the dialog. Every press of a
// key let go counts, however quickly it follows, and with a screen reader
// listening as without one.

#include <QObject>

class QKeyEvent;

class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    // How the window system stamps its key events: X with the time the
    // server saw the key, the tests' offscreen one by the toolkit's clock,
    // which gives a release and the next press one time.
    enum class KeyTimes { ByServer, ByToolkit };

    explicit KeyRepeatFilter(QObject *parent = nullptr); // as this window system stamps them
    KeyRepeatFilter(KeyTimes times, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &key);
    void moveAheadOfOtherFilters();

    bool m_serverTimes = false;
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
