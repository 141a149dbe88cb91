#pragma once
// What a screen reader is told of the variant chooser: a combo box named
// "Выберите вариант", its value the text, with the edit field inside and,
// while it is open, the list. The toolkit's own combo box is named by its
// text on Linux, and leaves the rows of its closed list in the tree as if
// they were shown.

#include <QAccessibleWidget>

class VariantChooser;

class VariantChooserAccessible : public QAccessibleWidget
{
public:
    explicit VariantChooserAccessible(VariantChooser *chooser);

    // For QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    VariantChooser *chooser() const;
    QAccessibleInterface *openList() const; // null while the list is closed
};
