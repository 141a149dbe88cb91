#include "Program.h"

#include "Look.h"
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int runTestProgram(int argc, char *argv[], const TestDefinition &test, const WindowProfile &profile)
{
    QApplication app(argc, argv);
    Look::useClassicStyle();
    app.setWindowIcon(QPixmap(QStringLiteral(":/icons/school-test-32.png"), "PNG"));
    MainWindow window(test, profile);
    window.show();
    return app.exec();
}
