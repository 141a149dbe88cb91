/*
 * Joins the failure's text with advice that depends on whether the file is busy, waits for the
 * answer, and returns true only if the retry button was clicked and the window is still visible.
 */
#include "window/TryAgainAfter.h"

#include "desktop/QtText.h"
#include "record/ResultsFile.h"
#include "window/ErrorBox.h"
#include "window/WaitForAnswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

bool tryAgainAfter(QWidget *window, const ResultsFileError &error)
{
    // One arg() call fills all three places in a single pass, so a "%1" inside a file name stays
    // as it is. With an empty reason, trimmed() drops the line break left at the end.
    QString text = QStringLiteral("%1\n\n%2\n%3").arg(qtText(error.text), qtText(error.fileName), qtText(error.reason));
    text = text.trimmed() + QStringLiteral("\n\n")
           + (error.busy ? QStringLiteral("Нажмите «Повторить», когда файл освободится.")
                         : QStringLiteral("Нажмите «Повторить», чтобы попробовать ещё раз."))
           + QStringLiteral("\n«Закрыть» закроет программу, и результат не будет записан.");
    ErrorBox box(QApplication::applicationName(), text, window);
    box.setStandardButtons(QMessageBox::NoButton);
    QPushButton *retry = box.addButton(QStringLiteral("Повторить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Закрыть"), QMessageBox::RejectRole); // Esc and the box's own close too
    box.setDefaultButton(retry);
    waitForAnswer(box);
    // A box the desktop's close command took away asks for nothing.
    return box.clickedButton() == retry && window->isVisible();
}
