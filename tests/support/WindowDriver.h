#pragma once
// Drives the real window the way a student's keyboard and mouse do: a click
// goes to the window at a point on the screen, and the window hands it to
// whatever control lies there; a key goes to the active window, which hands
// it to its focus widget. Controls are found by their object names only to
// learn where they are. Dialogs are answered from a timer once they are up.

#include "window/ControlNames.h"
#include "support/Programs.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace WindowDriver {

template <class T = QWidget>
T *find(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// The control, which must be there and shown: a missing one fails the
// running test, and whatever was to be done with it is not done.
inline QWidget *shown(const QWidget *window, const QString &name)
{
    QWidget *widget = find(window, name);
    if (widget && widget->isVisible())
        return widget;
    QTest::qFail(qPrintable(QStringLiteral("no control named %1 is shown").arg(name)), __FILE__, __LINE__);
    return nullptr;
}

// The point of `control` in its window.
inline QPoint pointOf(const QWidget *control, QPoint inside)
{
    return control->mapTo(control->window(), inside);
}

inline void clickAt(const QWidget *control, QPoint inside)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, pointOf(control, inside));
}

// A click in the middle of the named control.
inline void click(const QWidget *window, const QString &name)
{
    if (const QWidget *control = shown(window, name))
        clickAt(control, control->rect().center());
}

inline void doubleClick(const QWidget *window, const QString &name)
{
    if (const QWidget *control = shown(window, name))
        QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, {},
                           pointOf(control, control->rect().center()));
}

// Keys go where the keyboard sends them: to the active window, once the
// desktop has made one active (a closed dialog hands the keyboard back to
// the window a moment later on some desktops). With none, the running test
// fails and the keys go nowhere.
inline QWindow *keyboardWindow()
{
    if (!QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 5000))
        QTest::qFail("no window is active to take the keys", __FILE__, __LINE__);
    return QGuiApplication::focusWindow();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWindow *window = keyboardWindow())
        QTest::keyClick(window, key, modifiers);
}

// A key held down, as the keyboard sends it: one press, then presses marked
// as auto-repeated for as long as it is held, then one release.
inline void sendKey(QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    if (QWindow *window = keyboardWindow())
        qt_handleKeyEvent(window, type, key, {}, QString(QLatin1Char(QTest::keyToAscii(key))), autoRepeat);
}

inline void keyDown(Qt::Key key)
{
    sendKey(QEvent::KeyPress, key, false);
}

inline void keyRepeats(Qt::Key key, int count)
{
    for (int i = 0; i < count; ++i)
        sendKey(QEvent::KeyPress, key, true);
}

inline void keyUp(Qt::Key key)
{
    sendKey(QEvent::KeyRelease, key, false);
}

// Types text of any alphabet, one key a character, as a keyboard layout
// for that alphabet would.
inline void type(const QString &text)
{
    for (const QChar c : text) {
        const auto key = c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QWindow *window = keyboardWindow();
        if (!window)
            return;
        QTest::sendKeyEvent(QTest::Press, window, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, key, QString(c), Qt::NoModifier);
    }
}

// The focus widget, when it is a control a student can see and use.
inline QWidget *visibleFocus()
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->isVisible() && focus->isEnabled() ? focus : nullptr;
}

// Runs `answer` on the next dialog of type T once it is up and has the
// keyboard; gives up after the deadline. Tells whether it answered.
template <class T>
std::shared_ptr<bool> whenDialog(std::function<void(T *)> answer, int deadlineMs = 5000)
{
    auto answered = std::make_shared<bool>(false);
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, answered, waited, deadlineMs] {
        *waited += poll->interval();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            T *dialog = qobject_cast<T *>(top);
            if (dialog && dialog->isVisible() && QGuiApplication::focusWindow() == dialog->windowHandle()) {
                poll->deleteLater();
                poll->stop();
                *answered = true;
                answer(dialog);
                return;
            }
        }
        if (*waited >= deadlineMs) {
            qWarning("no dialog came up within %d ms", deadlineMs);
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
    return answered;
}

// Presses "Начать Тест" and types `name` into the prompt, then Enter; a
// null name presses Escape instead.
inline std::shared_ptr<bool> registerAs(const QWidget *window, const QString &name)
{
    auto answered = whenDialog<QDialog>([name](QDialog *) {
        if (name.isNull()) {
            press(Qt::Key_Escape);
            return;
        }
        type(name);
        press(Qt::Key_Return);
    });
    click(window, ControlName::StartButton);
    return answered;
}

// Empties the chooser and types `text` into it.
inline void typeVariant(const QWidget *window, const QString &text)
{
    click(window, ControlName::VariantChooser);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

// That, then "ОК".
inline void chooseVariant(const QWidget *window, const QString &text)
{
    typeVariant(window, text);
    click(window, ControlName::VariantOkButton);
}

inline QRadioButton *option(const QWidget *window, int variant, int k, int position)
{
    const QList<QRadioButton *> options = find(window, questionFrameName(variant, k))->findChildren<QRadioButton *>();
    return options.at(position - 1);
}

// Clicks an option button on its round indicator.
inline void clickOption(const QWidget *window, int variant, int k, int position)
{
    const QRadioButton *button = option(window, variant, k, position);
    clickAt(button, QPoint(6, button->height() / 2));
}

} // namespace WindowDriver
