/*
 * Installs Qt's translation from the program's own resources if it is there, and otherwise changes
 * nothing.
 */
#include "journal/ToolkitTexts.h"

#include <QApplication>
#include <QFile>
#include <QTranslator>

namespace {

constexpr const char *BuiltInTexts = ":/toolkit-texts/qtbase_ru.qm";

} // namespace

void loadBuiltInToolkitTexts(QApplication &app)
{
    if (!QFile::exists(QLatin1String(BuiltInTexts)))
        return; // the system's, loaded with the program's setup
    // The application owns it, as installTranslator takes no ownership.
    auto *texts = new QTranslator(&app);
    if (texts->load(QLatin1String(BuiltInTexts)))
        QApplication::installTranslator(texts);
}
