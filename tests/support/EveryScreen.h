#pragma once
// Takes the window through every screen a student sees, from the start to
// the details, and has each looked at: the name prompt, the variant choice,
// every page of the variant, the report and the details. The clicks and
// the typing go through the hands given, the desktop's own or the test's.

#include "support/WindowDriver.h"
#include "window/ControlNames.h"
#include "window/NamePrompt.h"

#include <QRect>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <functional>

namespace EveryScreen {

struct Hands
{
    std::function<void(const QWidget *control)> click; // in its middle
    std::function<void(const QString &text)> type;
    std::function<void(Qt::Key key, Qt::KeyboardModifiers modifiers)> press;
};

// The first control of the window, or the window's frame, not wholly inside
// the part of its screen that windows may take; an empty text if none. In
// the screen's own pixels: the frame as the desktop has it, the controls as
// the window's scale draws them into its client area.
inline QString firstOutside(const QWidget *window)
{
    const QPlatformWindow *native = window->windowHandle()->handle();
    const QRect available = window->windowHandle()->screen()->handle()->availableGeometry();
    const QRect frame = native->geometry().marginsAdded(native->frameMargins());
    if (!available.contains(frame))
        return QStringLiteral("the window's frame, %1x%2 at %3,%4,")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y());
    const QRectF room(available);
    const double scale = QHighDpiScaling::factor(window->windowHandle());
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QRectF drawn(native->geometry().topLeft() + QPointF(control->mapTo(window, QPoint(0, 0))) * scale,
                           QSizeF(control->size()) * scale);
        if (control->isVisible() && !control->isWindow() && !room.contains(drawn))
            return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                    : control->objectName();
    }
    return {};
}

// Runs `look` on each screen as it comes, and on the name prompt, and ends
// with "Выход" on the details; false at the first screen that does not come.
inline bool walk(QWidget *window, int variant, const Hands &hands, const std::function<void(QWidget *)> &look)
{
    using namespace WindowDriver;
    // Waits for the screen that shows the control, looks at it and clicks
    // the control once it takes clicks (a button that has just appeared
    // takes none for a moment).
    const auto lookAndClick = [&](const QString &name) {
        const auto shown = [&] { return find(window, name) && find(window, name)->isVisible(); };
        if (!QTest::qWaitFor(shown, 10000)) {
            qWarning("no %s came", qPrintable(name));
            return false;
        }
        look(window);
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        hands.click(find(window, name));
        return true;
    };
    const auto prompted = whenDialog<NamePrompt>([&](NamePrompt *prompt) {
        look(prompt);
        hands.type(QStringLiteral("Иван"));
        hands.press(Qt::Key_Return, Qt::NoModifier);
    }, 10000);
    if (!lookAndClick(ControlName::StartButton) || !QTest::qWaitFor([&] { return *prompted; }, 10000)
        || !lookAndClick(ControlName::VariantChooser))
        return false;
    hands.press(Qt::Key_Home, Qt::NoModifier); // the chooser's text, selected
    hands.press(Qt::Key_End, Qt::ShiftModifier);
    hands.type(QStringLiteral("Вариант %1").arg(variant));
    const int n = static_cast<const MainWindow *>(window)->test().questionCount();
    QStringList buttons{ControlName::VariantOkButton};
    for (int k = 1; k < n; ++k)
        buttons << nextButtonName(variant, k);
    buttons << ControlName::CheckButton << ControlName::DetailsButton << ControlName::DetailsExitButton;
    for (const QString &button : buttons)
        if (!lookAndClick(button))
            return false;
    return QTest::qWaitFor([&] { return !window->isVisible(); }, 5000);
}

} // namespace EveryScreen
