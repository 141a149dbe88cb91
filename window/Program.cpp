#include "window/Program.h"

#include "desktop/DesktopConnection.h"
#include "desktop/ProgramSetup.h"
#include "window/Look.h"
#include "window/MainWindow.h"

#include <QApplication>

int runTestProgram(int argc, char *argv[], const Program &program)
{
    // The programs take no command line: the toolkit sees only the name,
    // so that no "-reverse" or "-stylesheet" can change the window.
    int toolkitArgc = argc > 0 ? 1 : 0;
    expectDesktop(program.name);
    QApplication app(toolkitArgc, argv);
    desktopOpened();
    setUpProgram(app, program.name);
    Look::useClassicStyle();
    MainWindow window(program);
    window.show();
    return app.exec();
}
