// Opens a program's window at the X server, directly or under Wine, and
// takes it through every screen by clicks and keys that the test's script
// sends through the server (xdotool), at the points of the screen where the
// controls are drawn; on each screen it checks that the window and every
// control lie inside the part of the screen that windows may take. Prints
// what it found; status 0 if all did:
//   window-fit-probe test20|test10 VARIANT
#include "support/EveryScreen.h"
#include "window/Look.h"
#include "desktop/ProgramSetup.h"

#include <QApplication>
#include <QStyleHints>

#include <cstdio>

namespace {

// The point of the screen where the middle of the control is drawn.
QPoint drawnMiddle(const QWidget *control)
{
    const QWidget *window = control->window();
    const QPoint client = window->windowHandle()->handle()->geometry().topLeft();
    const QPointF middle = QPointF(control->mapTo(window, control->rect().center()))
                           * QHighDpiScaling::factor(window->windowHandle());
    return client + middle.toPoint();
}

// The hands are the X server's: each click, text and key goes out as a
// line for the test's script, which sends it through the server with
// xdotool, and the probe waits for what it does.
void ask(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData()); // the script reads UTF-8
    std::fflush(stdout);
}

// The key's name for xdotool: Return, Home, End, with shift+ when shifted.
QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString name = key == Qt::Key_Return ? QStringLiteral("Return") : QKeySequence(key).toString();
    return modifiers & Qt::ShiftModifier ? QStringLiteral("shift+") + name : name;
}

const EveryScreen::Hands XHands{
    [](const QWidget *control) {
        const QPoint at = drawnMiddle(control);
        ask(QStringLiteral("click %1 %2").arg(at.x()).arg(at.y()));
    },
    [](const QString &text) { ask(QStringLiteral("type ") + text); },
    [](Qt::Key key, Qt::KeyboardModifiers modifiers) { ask(QStringLiteral("key ") + keyName(key, modifiers)); },
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    const int variant = std::atoi(argv[2]);
    QApplication app(argc, argv);
    setUpProgram(app, name.toStdString());
    Look::useClassicStyle();
    QApplication::setQuitOnLastWindowClosed(false);
#ifndef Q_OS_WIN
    // The walk waits out the double-click interval before each click, so
    // that a new button takes it; a short one keeps the clicks apart all
    // the same, since the X server stamps each click as it arrives, after
    // the wait. Under Wine the system's stays: Windows itself may make a
    // double click of two clicks within its own interval.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(50);
#endif

    QStringList faults;
    int looked = 0;
    QString placed;
    MainWindow window(name == QLatin1String("test20") ? Test20Program : Test10Program);
    window.show();
    const auto look = [&](QWidget *shown) {
        ++looked;
        // The desktop may take a moment to frame and place a window.
        if (!QTest::qWaitFor([shown] { return EveryScreen::firstOutside(shown).isEmpty(); }, 5000))
            faults << QStringLiteral("screen %1 (%2): %3 is off the screen")
                          .arg(looked)
                          .arg(shown->objectName(), EveryScreen::firstOutside(shown));
        if (shown == &window) { // where it is at the last screen
            const QPlatformWindow *native = shown->windowHandle()->handle();
            const QRect frame = native->geometry().marginsAdded(native->frameMargins());
            placed = QStringLiteral("%1x%2 at %3,%4 of %5x%6 free, drawn at %7")
                         .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                         .arg(shown->screen()->handle()->availableGeometry().width())
                         .arg(shown->screen()->handle()->availableGeometry().height())
                         .arg(QHighDpiScaling::factor(shown->windowHandle()));
        }
    };
    if (!QTest::qWaitForWindowActive(&window))
        faults << QStringLiteral("the window did not become active");
    else if (!EveryScreen::walk(&window, variant, XHands, look))
        faults << QStringLiteral("a screen did not come after %1 screens").arg(looked);
    ask(QStringLiteral("%1: the window %2, %3 screens looked at").arg(name, placed).arg(looked));
    for (const QString &fault : faults)
        ask(fault);
    return faults.isEmpty() ? 0 : 1;
}
