/*
 * Qt asks the factory for an interface, and the interface then answers each query from the live
 * widget. The open list is appended after the base class's children, so the count, lookup by index
 * and reverse lookup must agree on that position.
 */
#include "window/VariantChooserAccessible.h"

#include "window/VariantChooser.h"

#include <QAbstractItemView>

VariantChooserAccessible::VariantChooserAccessible(VariantChooser *chooser)
    : QAccessibleWidget(chooser, QAccessible::ComboBox)
{
}

QAccessibleInterface *VariantChooserAccessible::create(const QString &className, QObject *object)
{
    auto *chooser = qobject_cast<VariantChooser *>(object);
    // A null return declines the object. The exact name test also declines a subclass's own name,
    // which the cast alone would let through.
    return chooser && className == QLatin1String(VariantChooser::staticMetaObject.className())
               ? new VariantChooserAccessible(chooser)
               : nullptr;
}

QString VariantChooserAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return chooser()->accessibleName();
    case QAccessible::Value: return chooser()->currentText();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State VariantChooserAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    return state;
}

int VariantChooserAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (openList() ? 1 : 0);
}

QAccessibleInterface *VariantChooserAccessible::child(int index) const
{
    // With one base child, the open list is index 1; when closed, that index gives null.
    return index == QAccessibleWidget::childCount() ? openList() : QAccessibleWidget::child(index);
}

int VariantChooserAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QAccessibleInterface *list = openList();
    // Comparing pointers works because Qt caches one interface per object.
    return list && child == list ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *VariantChooserAccessible::openList() const
{
    QAbstractItemView *list = chooser()->view();
    return list && list->isVisible() ? QAccessible::queryAccessibleInterface(list) : nullptr;
}

VariantChooser *VariantChooserAccessible::chooser() const
{
    // The constructor takes only a VariantChooser, so this downcast holds.
    return static_cast<VariantChooser *>(widget());
}
