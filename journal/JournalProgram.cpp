#include "journal/JournalProgram.h"

#include "desktop/DesktopConnection.h"
#include "desktop/ProgramSetup.h"
#include "journal/FolderReader.h"
#include "journal/TestFiles.h"
#include "journal/FreeMemory.h"
#include "journal/JournalWindow.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

namespace {

bool isHome(const QString &folder)
{
    return QDir(folder) == QDir::home();
}

// The folder of the command line given, else the one opened last time.
QString folderToOpen(const QStringList &arguments)
{
    return folderToOpen(arguments.size() > 1 ? arguments[1] : QString(), QSettings().value("folder").toString(),
                        QDir::currentPath());
}

} // namespace

QString folderToOpen(const QString &named, const QString &remembered, const QString &current)
{
    if (!named.isEmpty() && !QDir(named).exists())
        return {}; // a mistyped folder: another would be read as if it were that one
    for (const QString &folder : {named, remembered, current})
        if (!folder.isEmpty() && QDir(folder).exists())
            return isHome(folder) ? QString() : QDir(folder).absolutePath();
    return {};
}

int runJournal(int argc, char *argv[])
{
    FreeMemory::keepLargeBlocksApart(); // before anything is read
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
    if (!early.isEmpty()) {
        // The teacher's test files opened last time check the early reading too.
        reader->setTests(readTestFiles(QSettings().value(QStringLiteral("testFiles")).toStringList()).tests);
        reader->read(early);
    }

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
    if (folder.isEmpty()) { // once the window shows
        const QStringList arguments = QCoreApplication::arguments();
        const QString missing = arguments.size() > 1 && !QDir(arguments[1]).exists() ? arguments[1] : QString();
        QMetaObject::invokeMethod(&window, [&window, missing] { window.askForFolder(missing); }, Qt::QueuedConnection);
    }
    return app.exec();
}
