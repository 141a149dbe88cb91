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
    QString text = QStringLiteral("%1\n\n%2\n%3").arg(qtText(error.text), qtText(error.fileName), qtText(error.reason));
    if (error.busy)
        text += QStringLiteral("\n\nНажмите «Повторить», когда файл освободится.");
    ErrorBox box(QApplication::applicationName(), text.trimmed(), window);
    QPushButton *retry = nullptr;
    if (error.busy) {
        box.setStandardButtons(QMessageBox::NoButton);
        retry = box.addButton(QStringLiteral("Повторить"), QMessageBox::AcceptRole);
        box.setDefaultButton(retry);
    }
    waitForAnswer(box);
    // A box the desktop's close command took away asks for nothing.
    return retry && box.clickedButton() == retry && window->isVisible();
}
