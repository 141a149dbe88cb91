#include "VariantChooser.h"

#include <QKeyEvent>
#include <QLineEdit>

VariantChooser::VariantChooser(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
}

bool VariantChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plainCharacter = !key->text().isEmpty() && key->text().front().isPrint()
                                    && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plainCharacter && complete(key->text()))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

bool VariantChooser::complete(const QString &typed)
{
    QLineEdit *edit = lineEdit();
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
