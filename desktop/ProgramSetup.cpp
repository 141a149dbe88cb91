#include "desktop/ProgramSetup.h"

#include "AppIcon.h"
#include "desktop/QtText.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>


namespace {

// Where a program that carries the toolkit's texts inside keeps them: the
// Windows build of the teacher's window, which has no system copy beside it.
constexpr const char *BuiltInToolkitTexts = ":/toolkit-texts/qtbase_ru.qm";

// The toolkit's texts its Russian translation leaves out, the kinds of
// entry the file chooser names in its «Тип» column, and the folder
// chooser's words for a folder, which it gives as the older «каталог».
class RussianToolkitAmendments : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const struct
        {
            const char *context, *english, *russian;
        } texts[] = {
            {"QAbstractFileIconProvider", "Drive", "Диск"},
            {"QAbstractFileIconProvider", "Folder", "Папка"},
            {"QAbstractFileIconProvider", "Shortcut", "Ярлык"},
            {"QAbstractFileIconProvider", "Unknown", "Неизвестно"},
            {"QFileDialog", "Directory:", "Папка:"},
            {"QFileDialog", "Directories", "Папки"},
        };
        for (const auto &text : texts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(sourceText, text.english) == 0)
                return QString::fromUtf8(text.russian);
        return {};
    }
};

// The toolkit's own texts (the edit field's menu, the dialogs' buttons) in
// Russian; the programs' texts are their own.
void loadToolkitTexts(QApplication &app)
{
    auto *texts = new QTranslator(&app);
    if (texts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || texts->load(QLatin1String(BuiltInToolkitTexts)))
        QApplication::installTranslator(texts);
    else
        delete texts;
    QApplication::installTranslator(new RussianToolkitAmendments(&app)); // the last installed is asked first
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
