// Linked into a copy of test-journal: once the window shows its first
// reading, writes the folder it opened, in UTF-8, to the file that
// JOURNAL_PROBE_FOLDER names, then quits; where the window asks for the
// folder instead, writes "?", and where it first says why, "!" and the
// words. The program's own main() runs unchanged, its command line as the
// system hands it over.

#include "journal/JournalWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class OpenedFolderProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<QFileDialog *>(watched) && event->type() == QEvent::Show) {
            write("?");
            QCoreApplication::quit();
        }
        if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show) {
            write("! " + box->text());
            QCoreApplication::quit();
        }
        if (auto *window = qobject_cast<JournalWindow *>(watched); window && event->type() == QEvent::Show && !m_window) {
            m_window = window;
            connect(window, &JournalWindow::shown, this, [this, window] {
                write(QDir::toNativeSeparators(window->folder()));
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    // The first thing seen only: the program goes on until it has quit.
    void write(const QString &text)
    {
        QFile out(qEnvironmentVariable("JOURNAL_PROBE_FOLDER"));
        if (!m_written && out.open(QIODevice::WriteOnly))
            out.write(text.toUtf8());
        m_written = true;
    }

    JournalWindow *m_window = nullptr;
    bool m_written = false;
};

void watchForTheWindow()
{
    QCoreApplication::instance()->installEventFilter(new OpenedFolderProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)
