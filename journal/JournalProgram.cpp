#include "journal/JournalProgram.h"

#include "journal/JournalWindow.h"
#include "journal/ToolkitTexts.h"
#include "window/DesktopConnection.h"
#include "window/ProgramSetup.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

int runJournal(int argc, char *argv[])
{
    // The toolkit sees only the program's name; the one argument is the folder.
    int toolkitArgc = argc > 0 ? 1 : 0;
    expectDesktop(JournalProgramName);
    QApplication app(toolkitArgc, argv);
    desktopOpened();
    setUpProgram(app, JournalProgramName);
    loadBuiltInToolkitTexts(app);
    QApplication::setOrganizationName(QStringLiteral("shkola-test"));
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QSettings().value("folder").toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::currentPath();
    JournalWindow window(folder);
    window.show();
    return app.exec();
}
