/*
 * Walks the widgets visible under a root and describes the first layout fault found, working from
 * geometry, style and font metrics rather than from a picture. The first pass looks at widgets one
 * at a time, for their place in the parent and the room for their text, and gathers the labels,
 * buttons and group boxes. The later passes compare those in pairs for overlaps. Sizes are read as
 * they are at the moment of the call, so the layout must be settled by then.
 */
#pragma once
// What a person would see wrong on a screen: text cut off by its control, a
// control sticking out of its parent, texts lying over one another.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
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

// Checks every control shown inside `root`; returns a description of the
// first fault, or an empty text.
inline QString firstFault(QWidget *root)
{
    QList<QWidget *> texts;
    QList<QGroupBox *> frames;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Visibility is asked relative to `root`, so the check also works while `root` itself is
        // not shown. A window of its own is skipped, as its position is not relative to a parent.
        if (!w->isVisibleTo(root) || w->isWindow())
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        // Both rectangles are in the parent's coordinates: in a parent 100 wide, a child 20 wide
        // at x = 90 reaches 110 and is a fault.
        if (!w->parentWidget()->rect().contains(w->geometry()))
            return name + QStringLiteral(" sticks out of its parent");
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) {
            const QFontMetrics metrics(w->font());
            // The text is measured as a single line in the widget's own font: 120 wide in a room
            // of 118 is cut off.
            if (metrics.horizontalAdvance(textOf(w)) > textRoom(w))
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
            // The title's rectangle may lie inside the box and still be narrower than the text, so
            // both are checked.
            if (!box->rect().contains(title) || QFontMetrics(box->font()).horizontalAdvance(box->title()) > title.width())
                return QStringLiteral("caption cut off: ") + box->title();
        }
    }
    // Option buttons 17 high stand 16 apart: one shared row of pixels is
    // their layout, not an overlap.
    const auto overlap = [](const QWidget *a, const QWidget *b) {
        const QRect common = a->geometry().intersected(b->geometry());
        // Positions can be compared only under one parent. Buttons 17 high at y = 0 and y = 16
        // share row 16 alone, a height of 1, and pass.
        return a->parentWidget() == b->parentWidget() && common.height() > 1 && common.width() > 0;
    };
    // Comparing addresses takes each pair once and never a widget with itself.
    for (QWidget *a : texts)
        for (QWidget *b : texts)
            if (a < b && overlap(a, b))
                return QStringLiteral("texts overlap: ") + textOf(a) + QStringLiteral(" / ") + textOf(b);
    // Only a label beside the frame counts; one inside the box has the box as its parent and is
    // passed over.
    for (QWidget *label : texts)
        for (QGroupBox *frame : frames)
            if (qobject_cast<QLabel *>(label) && label->parentWidget() == frame->parentWidget()
                && label->geometry().intersects(frame->geometry()))
                return QStringLiteral("text under a frame: ") + textOf(label);
    return {};
}

} // namespace LayoutChecks
