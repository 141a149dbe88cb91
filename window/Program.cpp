#include "window/Program.h"

#include "AppIcon.h"
#include "window/Look.h"
#include "window/MainWindow.h"
#include "window/QtText.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>

namespace {

// Without a desktop session the toolkit would abort with its own advice;
// say plainly what is missing instead.
bool hasDesktopSession()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int runTestProgram(int argc, char *argv[], const Program &program)
{
    if (!hasDesktopSession()) {
        std::fprintf(stderr, "%.*s: нужен рабочий стол: программа открывает окно, а дисплея нет (DISPLAY не задан)\n",
                     static_cast<int>(program.name.size()), program.name.data());
        return 1;
    }
    // The programs take no command line: the toolkit sees only the name,
    // so that no "-reverse" or "-stylesheet" can change the window.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    QApplication::setApplicationName(qtText(program.name));
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.shkola.") + QApplication::applicationName());
    Look::useClassicStyle();
    // The toolkit's own texts (the edit field's menu, the error box's button)
    // in Russian; the programs' texts are their own.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    QIcon icon; // several sizes, for docks and screens of any density
    for (const EmbeddedIcon &embedded : AppIcons)
        icon.addPixmap(QPixmap::fromImage(
            QImage(embedded.pixels, embedded.size, embedded.size, QImage::Format_ARGB32)));
    QApplication::setWindowIcon(icon);
    MainWindow window(program);
    window.show();
    return app.exec();
}
