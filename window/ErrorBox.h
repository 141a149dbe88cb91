#pragma once
// The standard error box, as wide as its texts need: the message's lines,
// plain text, and the title, which the title bar shows beside its icon and
// buttons.

#include <QMessageBox>

class ErrorBox : public QMessageBox
{
    Q_OBJECT

public:
    ErrorBox(const QString &title, const QString &text, QWidget *parent);

    // The width the title needs in the title bar.
    int titleWidth() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitTexts();
};
