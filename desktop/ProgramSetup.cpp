#include "desktop/ProgramSetup.h"

#include "AppIcon.h"
#include "desktop/QtText.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <utility>

namespace {

// Where a program that carries the toolkit's texts inside keeps them: the
// Windows build of the teacher's window, which has no system copy beside it.
constexpr const char *BuiltInToolkitTexts = ":/toolkit-texts/qtbase_ru.qm";

// The toolkit's texts its Russian translation leaves out: the kinds of
// entry the file chooser names in its «Тип» column.
class MissingToolkitTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const std::pair<const char *, const char *> texts[] = {
            {"Drive", "Диск"}, {"Folder", "Папка"}, {"Shortcut", "Ярлык"}, {"Unknown", "Неизвестно"}};
        for (const auto &[english, russian] : texts)
            if (qstrcmp(sourceText, english) == 0)
                return QString::fromUtf8(russian);
        return {};
    }
};

// The toolkit's own texts (the edit field's menu, the dialogs' buttons) in
// Russian; the programs' texts are their own.
void loadToolkitTexts(QApplication &app)
{
    QApplication::installTranslator(new MissingToolkitTexts(&app));
    auto *texts = new QTranslator(&app);
    if (texts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || texts->load(QLatin1String(BuiltInToolkitTexts)))
        QApplication::installTranslator(texts);
    else
        delete texts;
}

} // namespace

void setUpProgram(QApplication &app, std::string_view name)
{
    QApplication::setApplicationName(qtText(name));
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.shkola.") + QApplication::applicationName());
    loadToolkitTexts(app);
    QIcon icon; // several sizes, for docks and screens of any density
    for (const EmbeddedIcon &embedded : AppIcons)
        icon.addPixmap(QPixmap::fromImage(
            QImage(embedded.pixels, embedded.size, embedded.size, QImage::Format_ARGB32)));
    QApplication::setWindowIcon(icon);
}
