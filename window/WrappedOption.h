#pragma once
// An option button whose text wraps to the width it is given (WrappedText),
// its round indicator beside the first line: a long option is shown whole.
// A click anywhere on it selects it; a screen reader reads its whole text.

#include <QRadioButton>

class WrappedOption : public QRadioButton
{
    Q_OBJECT

public:
    WrappedOption(const QString &text, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Where its text is drawn, the height of all its lines.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    int textLeft() const;
    QSize indicatorSize() const;
};
