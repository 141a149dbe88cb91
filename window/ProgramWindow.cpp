/*
 * Gives the program's window its name, look and event filter, and carries out its closing and its
 * saving. Saving is a loop: the append runs with the window blocked but its events handled, and an
 * error leads to the offer of another try. The window's visibility tells whether to go on, and is
 * read both during the wait and after it.
 */
#include "window/ProgramWindow.h"

#include "record/ResultsFile.h"
#include "window/BlockedWindow.h"
#include "window/ClassicPushButton.h"
#include "window/ControlNames.h"
#include "window/KeyRepeatFilter.h"
#include "window/Look.h"
#include "window/TryAgainAfter.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <optional>
#include <thread>

namespace ProgramWindow {

namespace {

bool isProgramWindow(QObject *object)
{
    return object && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow()
           && object->objectName() == QLatin1String(ControlName::Window);
}

// Returning null for other objects leaves them to the toolkit's own choice of interface.
QAccessibleInterface *windowAccessible(const QString &, QObject *object)
{
    return isProgramWindow(object) ? new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window)
                                   : nullptr;
}

} // namespace

void setUp(QWidget *window)
{
    QAccessible::installFactory(windowAccessible); // before the window is asked for its own
    window->setObjectName(QLatin1String(ControlName::Window));
    window->setWindowTitle(QStringLiteral("Тест"));
    window->setAccessibleName(window->windowTitle());
    window->setFont(Look::msSansSerif(Look::DefaultFontPx));
    Look::setBackground(window, Look::Silver);
    qApp->installEventFilter(new KeyRepeatFilter(window));
}

ClassicPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font)
{
    auto *button = new ClassicPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    return button;
}

void rejectOpenDialogs(QWidget *window)
{
    for (QDialog *dialog : window->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        if (dialog->isVisible())
            dialog->reject();
}

void pauseAndClose(QWidget *window)
{
    // Sleeping in the GUI thread halts the event loop, which is what keeps the window still.
    std::this_thread::sleep_for(ExitPauseMs);
    window->close();
}

void saveRecord(QWidget *window, const std::string &studentName, const RecordLines &record,
                std::chrono::milliseconds lockDeadline)
{
    AppendOptions options;
    options.lockDeadline = lockDeadline;
    options.whileWaiting = [window] {
        QCoreApplication::processEvents();
        // Read after the events, so a close handled just now is already seen.
        return window->isVisible();
    };
    for (;;) {
        std::optional<ResultsFileError> error;
        {
            // The inner scope ends the block before the error box may open.
            const BlockedWindow blocked(window);
            error = appendToResultsFile(studentName, record, options);
        }
        // A window closed during the wait ends the loop without a box, even if the append failed.
        if (!error || !window->isVisible())
            return;
        if (!tryAgainAfter(window, *error)) {
            window->close();
            return;
        }
    }
}

} // namespace ProgramWindow
