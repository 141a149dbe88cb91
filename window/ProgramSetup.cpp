#include "window/ProgramSetup.h"

#include "AppIcon.h"
#include "window/QtText.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

void setUpProgram(QApplication &app, std::string_view name)
{
    QApplication::setApplicationName(qtText(name));
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.shkola.") + QApplication::applicationName());
    // The toolkit's own texts (the edit field's menu, the error box's button)
    // in Russian; the programs' texts are their own.
    auto *toolkitTexts = new QTranslator(&app);
    if (toolkitTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(toolkitTexts);
    QIcon icon; // several sizes, for docks and screens of any density
    for (const EmbeddedIcon &embedded : AppIcons)
        icon.addPixmap(QPixmap::fromImage(
            QImage(embedded.pixels, embedded.size, embedded.size, QImage::Format_ARGB32)));
    QApplication::setWindowIcon(icon);
}
