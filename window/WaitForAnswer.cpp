#include "window/WaitForAnswer.h"

#include "window/BlockedWindow.h"

#include <QDialog>
#include <QEventLoop>
#include <QWidget>

int waitForAnswer(QDialog &dialog)
{
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::NonModal); // a message box makes itself modal
    dialog.show(); // a new window comes up on top
    dialog.activateWindow();
    {
        const BlockedWindow window(dialog.parentWidget(), &dialog);
        loop.exec(QEventLoop::DialogExec); // also ends when the program quits
    }
    if (QWidget *window = dialog.parentWidget(); window && window->isVisible())
        window->activateWindow(); // the keyboard goes back to the window
    return dialog.result();
}
