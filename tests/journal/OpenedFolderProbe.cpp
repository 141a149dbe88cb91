// Linked into a copy of test-journal: once the window shows its first
// reading, writes the folder it opened, in UTF-8, to the file that
// JOURNAL_PROBE_FOLDER names, then quits; where the window asks for the
// folder instead, writes "?", and where it first says why, "!" and the
// words. Below the folder, a line each, come the own tests of that first
// reading whose files were given. The program's own main() runs unchanged, its command line as the
// system hands it over.

#include "journal/JournalWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdlib>

namespace {

class OpenedFolderProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<QFileDialog *>(watched) && event->type() == QEvent::Show)
            writeAndEnd("?");
        if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show)
            writeAndEnd("! " + box->text());
        if (auto *window = qobject_cast<JournalWindow *>(watched); window && event->type() == QEvent::Show && !m_window) {
            m_window = window;
            connect(window, &JournalWindow::shown, this, [window] {
                QString opened = QDir::toNativeSeparators(window->folder());
                for (const RecordedTest &test : window->reading()->summary.ownTests)
                    if (test.fileGiven)
                        opened += QLatin1Char('\n') + QString::fromStdString(test.name);
                writeAndEnd(opened);
            });
        }
        return false;
    }

private:
    // Ends the program at once: a dialog's own loop, begun while a quit
    // is under way, would wait for an answer no one gives.
    static void writeAndEnd(const QString &text)
    {
        {
            QFile out(qEnvironmentVariable("JOURNAL_PROBE_FOLDER"));
            if (out.open(QIODevice::WriteOnly))
                out.write(text.toUtf8());
        }
        std::_Exit(0);
    }

    JournalWindow *m_window = nullptr;
};

void watchForTheWindow()
{
    QCoreApplication::instance()->installEventFilter(new OpenedFolderProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)
