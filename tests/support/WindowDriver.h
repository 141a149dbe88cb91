#pragma once
// Drives the real window the way a student does: widgets are found by their
// object names and pressed with mouse and key events; modal dialogs are
// answered from a timer once they are up.

#include "ControlNames.h"
#include "MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace WindowDriver {

template <class T = QWidget>
T *find(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

inline void click(const QWidget *window, const QString &name)
{
    QWidget *widget = find(window, name);
    if (!widget)
        qFatal("no control named %s to click", qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Types text of any alphabet, one key event a character.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Runs `answer` on the next modal dialog as soon as it is shown.
inline void whenModal(std::function<void(QWidget *)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget *dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// Presses "Начать Тест" and types `name` into the prompt, then Enter; a
// null name presses Escape instead.
inline void registerAs(const QWidget *window, const QString &name)
{
    whenModal([name](QWidget *prompt) {
        auto *edit = prompt->findChild<QLineEdit *>(QStringLiteral("NameEdit"));
        if (!name.isNull())
            typeText(edit, name);
        QTest::keyClick(edit, name.isNull() ? Qt::Key_Escape : Qt::Key_Return);
    });
    click(window, QStringLiteral("Button21"));
}

// Replaces the chooser's text by typing `text` over it, then presses "ОК".
inline void chooseVariant(const QWidget *window, const QString &text)
{
    QLineEdit *edit = find<QComboBox>(window, QStringLiteral("ComboBox1"))->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->setText(text);
    click(window, QStringLiteral("Button23"));
}

inline QRadioButton *option(const QWidget *window, int variant, int k, int position)
{
    const QList<QRadioButton *> options =
        find(window, questionFrameName(variant, k))->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    return options.at(position - 1);
}

// Clicks an option button on its round indicator.
inline void clickOption(const QWidget *window, int variant, int k, int position)
{
    QRadioButton *button = option(window, variant, k, position);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace WindowDriver
