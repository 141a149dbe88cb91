#pragma once
// The editable variant chooser. Typing completes to an item the way the
// classic combo box does: the text before the selection plus the typed
// character, when an item starts with that (ignoring case), becomes that
// candidate as typed followed by the rest of the item, the rest selected.
// Not QCompleter: on Enter it re-cases the text to the item it matched, so
// "вариант 1" typed in lower case would become "Вариант 1" and be accepted,
// while only the exact name may start a variant.

#include <QComboBox>

class VariantChooser : public QComboBox
{
    Q_OBJECT

public:
    static constexpr const char *InitialText = "Выберите вариант.......";

    explicit VariantChooser(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool complete(const QString &typed);
};
