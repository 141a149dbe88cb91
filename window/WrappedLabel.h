#pragma once
// A label of plain text that takes the height its text needs at the width it
// is given (WrappedText): a long text wraps, a long word too, and nothing is
// cut off. Its lines stand at the left, or in the middle with the label's
// alignment Qt::AlignHCenter. A screen reader reads it as any label.

#include <QLabel>

class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    WrappedLabel(const QString &text, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
