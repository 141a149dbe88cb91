#include "journal/JournalProgram.h"

#include "journal/FolderReader.h"
#include "journal/JournalWindow.h"
#include "journal/ToolkitTexts.h"
#include "window/DesktopConnection.h"
#include "window/ProgramSetup.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

int runJournal(int argc, char *argv[])
{
    // The folder is known before the toolkit opens, and read while it does.
    QCoreApplication::setOrganizationName(QStringLiteral("shkola-test"));
    QCoreApplication::setApplicationName(QString::fromLatin1(JournalProgramName));
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QSettings().value("folder").toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::currentPath();
    folder = QDir(folder).absolutePath();
    auto *reader = new FolderReader; // the window takes it
    reader->read(folder);

    // The toolkit sees only the program's name; the one argument is the folder.
    int toolkitArgc = argc > 0 ? 1 : 0;
    expectDesktop(JournalProgramName);
    QApplication app(toolkitArgc, argv);
    desktopOpened();
    setUpProgram(app, JournalProgramName);
    loadBuiltInToolkitTexts(app);
    JournalWindow window(folder, reader);
    window.show();
    return app.exec();
}
