#pragma once
// The registration prompt: one line of at most 255 characters, "OK"
// (Enter) and "Cancel" (Escape), centred on the screen, over the window.

#include <QDialog>

class QLineEdit;

class NamePrompt : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 255;

    explicit NamePrompt(QWidget *parent = nullptr);

    // The typed name when confirmed; the empty text when cancelled or closed.
    static QString ask(QWidget *parent);

private:
    QLineEdit *m_edit = nullptr;
};
