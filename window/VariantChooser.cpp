/*
 * Completes typed text inside the edit field from the combo box's own items, with Qt's completer
 * switched off. keyPressEvent() offers each plain character to complete(); other keys, and
 * characters that fit no item, take the normal QComboBox path.
 */
#include "window/VariantChooser.h"

#include <QKeyEvent>
#include <QLineEdit>

VariantChooser::VariantChooser(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text
    setCompleter(nullptr);
    setAccessibleName(QStringLiteral("Выберите вариант"));
}

// Typed keys arrive here, at the focus widget, before the combo box hands
// them to its edit field.
void VariantChooser::keyPressEvent(QKeyEvent *event)
{
    const bool plainCharacter = !event->text().isEmpty() && event->text().front().isPrint()
                                && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plainCharacter && complete(event->text())) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool VariantChooser::complete(const QString &typed)
{
    QLineEdit *edit = lineEdit();
    // The selected tail is the last completion, so it is dropped first. With an item "Variant 1",
    // typing "v" shows "variant 1" with "ariant 1" selected, and "a" then makes the candidate
    // "va".
    const QString candidate = (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text())
                              + typed;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (item.startsWith(candidate, Qt::CaseInsensitive)) {
            edit->setText(candidate + item.mid(candidate.size()));
            edit->setSelection(candidate.size(), item.size() - candidate.size());
            return true;
        }
    }
    return false;
}
