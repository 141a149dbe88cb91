#pragma once
// A held key presses once: its auto-repeated presses reach no button,
// option or list of any window of the program, the dialogs included. In a
// text field a held key still types, deletes or moves the cursor again,
// but a held Enter or Escape does not answer the dialog.

#include <QObject>

class QKeyEvent;

class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    explicit KeyRepeatFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &key);

    bool m_onX = false;
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
