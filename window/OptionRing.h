#pragma once
// A page's option buttons as one keyboard stop, as in a classic radio
// group: Tab lands on the selected option (the first while none is), and
// the arrow keys move to the next or previous option, wrapping round, and
// select it.

#include <QObject>

#include <vector>

class QRadioButton;

class OptionRing : public QObject
{
    Q_OBJECT

public:
    explicit OptionRing(QObject *parent) : QObject(parent) {}

    void add(QRadioButton *option); // the next in display order, at position count + 1
    void focus();                   // the keyboard focus onto the tab stop
    QRadioButton *option(int position) const { return m_options.at(static_cast<std::size_t>(position - 1)); }

signals:
    void selected(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateTabStop();

    std::vector<QRadioButton *> m_options;
};
