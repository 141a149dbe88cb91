#include "Program.h"

#include "AppIcon.h"
#include "Look.h"
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int runTestProgram(int argc, char *argv[], const Program &program)
{
    QApplication app(argc, argv);
    Look::useClassicStyle();
    app.setWindowIcon(QPixmap::fromImage(
        QImage(AppIconPixels, AppIconSize, AppIconSize, QImage::Format_ARGB32)));
    MainWindow window(program);
    window.show();
    return app.exec();
}
