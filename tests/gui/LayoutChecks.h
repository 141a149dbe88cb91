#pragma once
// What a person would see wrong on a screen: text cut off by its control, a
// control sticking out of its parent, texts lying over one another, a page
// that scrolls but not far enough to show all of it.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>

namespace LayoutChecks {

// The width left for text once the style has taken its share, such as a radio button's indicator
// or a push button's frame. Takes only a button or a label: whatever is not a button is cast to a
// label unchecked.
inline int textRoom(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        // Brings in the button's size, font and state, from which the style works out the
        // rectangle.
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton *>(button);
        return button->style()
            ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    return static_cast<QLabel *>(widget)->contentsRect().width();
}

// Has the same precondition as textRoom: a button or a label.
inline QString textOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return static_cast<QLabel *>(widget)->text();
}

// A text that wraps to its control's width: at the least one line for each
// width of it that its own lines take, however it is broken.
inline bool wraps(QWidget *widget)
{
    return widget->sizePolicy().hasHeightForWidth();
}

inline bool wrappedTextFits(QWidget *widget, const QFontMetrics &metrics)
{
    const int room = std::max(textRoom(widget), 1);
    int lines = 0;
    for (const QString &line : textOf(widget).split(QLatin1Char('\n')))
        lines += std::max(1, (metrics.horizontalAdvance(line) + room - 1) / room);
    return lines * metrics.height() <= widget->contentsRect().height();
}

// The scroll area whose page `widget` is, if it is one.
inline QScrollArea *scrolledIn(const QWidget *widget)
{
    QWidget *viewport = widget->parentWidget();
    auto *area = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == widget ? area : nullptr;
}

// Checks every control shown inside `root`; returns a description of the
// first fault, or an empty text.
inline QString firstFault(QWidget *root)
{
    QList<QWidget *> texts;
    QList<QGroupBox *> frames;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->isWindow())
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (const QScrollArea *area = scrolledIn(w)) {
            const QWidget *viewport = area->viewport();
            if (w->width() > viewport->width()
                || w->height() > viewport->height() + area->verticalScrollBar()->maximum())
                return name + QStringLiteral(" does not scroll into view");
        } else if (!w->parentWidget()->rect().contains(w->geometry())) {
            return name + QStringLiteral(" sticks out of its parent");
        }
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) {
            const QFontMetrics metrics(w->font());
            if (wraps(w)) {
                if (!wrappedTextFits(w, metrics))
                    return QStringLiteral("wrapped text cut off: ") + textOf(w).left(40);
            } else if (metrics.horizontalAdvance(textOf(w)) > textRoom(w))
                return QStringLiteral("text cut off: ") + textOf(w);
            if (qobject_cast<QLabel *>(w) && metrics.height() > w->height())
                return QStringLiteral("text too tall: ") + textOf(w);
            texts.append(w);
        }
        if (auto *box = qobject_cast<QGroupBox *>(w)) {
            frames.append(box);
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            if (!box->rect().contains(title) || QFontMetrics(box->font()).horizontalAdvance(box->title()) > title.width())
                return QStringLiteral("caption cut off: ") + box->title();
        }
    }
    // Option buttons 17 high stand 16 apart: one shared row of pixels is
    // their layout, not an overlap.
    const auto overlap = [](const QWidget *a, const QWidget *b) {
        const QRect common = a->geometry().intersected(b->geometry());
        return a->parentWidget() == b->parentWidget() && common.height() > 1 && common.width() > 0;
    };
    for (QWidget *a : texts)
        for (QWidget *b : texts)
            if (a < b && overlap(a, b))
                return QStringLiteral("texts overlap: ") + textOf(a) + QStringLiteral(" / ") + textOf(b);
    for (QWidget *label : texts)
        for (QGroupBox *frame : frames)
            if (qobject_cast<QLabel *>(label) && label->parentWidget() == frame->parentWidget()
                && label->geometry().intersects(frame->geometry()))
                return QStringLiteral("text under a frame: ") + textOf(label);
    return {};
}

} // namespace LayoutChecks
