#include "journal/JournalProgram.h"

#include "desktop/DesktopConnection.h"
#include "desktop/ProgramSetup.h"
#include "journal/FolderReader.h"
#include "journal/JournalWindow.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

namespace {

// The folder the command line names, else the one opened last time, else
// the current one.
QString folderToOpen(const QStringList &arguments)
{
    QString folder = arguments.size() > 1 ? arguments[1] : QSettings().value("folder").toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::currentPath();
    return QDir(folder).absolutePath();
}

} // namespace

int runJournal(int argc, char *argv[])
{
    // The folder is known before the toolkit opens, and read while it does,
    // as the narrow command line names it.
    QCoreApplication::setOrganizationName(QStringLiteral("shkola-test"));
    QCoreApplication::setApplicationName(QString::fromLatin1(JournalProgramName));
    QStringList narrow;
    for (int i = 0; i < argc; ++i)
        narrow << QString::fromLocal8Bit(argv[i]);
    // A folder named that the narrow command line cannot spell waits for the
    // toolkit's arguments: no other folder is read meanwhile.
    const QString early = narrow.size() < 2 || QDir(narrow[1]).exists() ? folderToOpen(narrow) : QString();
    auto *reader = new FolderReader; // the window takes it
    if (!early.isEmpty())
        reader->read(early);

    expectDesktop(JournalProgramName);
    QApplication app(argc, argv);
    desktopOpened();
    setUpProgram(app, JournalProgramName);
    // The toolkit's arguments are those of the wide command line on Windows,
    // where the narrow one loses every letter outside the code page.
    const QString folder = folderToOpen(QCoreApplication::arguments());
    if (!early.isEmpty() && folder != early)
        reader->cancel(); // the window reads the one named
    JournalWindow window(folder, reader);
    window.show();
    return app.exec();
}
