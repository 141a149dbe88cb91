/*
 * Asks for a file name and settles which kind of report it stands for. The chosen filter gives a
 * first answer, the typed suffix can overrule it, and only then is the full name known and checked
 * for an existing file. Nothing is written here; the caller gets the path and the kind.
 */
#include "journal/SaveAsDialog.h"

#include "journal/ReportSaver.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

std::optional<ReportTarget> askWhereToSave(QWidget *parent, const QString &folder, const FolderReading &reading,
                                           const QStringList &classListFiles)
{
    QStringList filters;
    for (const SaveFormat &format : reportFormats())
        filters << QString::fromUtf8(format.filter);
    QString chosenFilter = filters.front();
    // Whether to replace a file is asked below, of the name with its suffix.
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить как"), folder,
                                                      filters.join(QStringLiteral(";;")), &chosenFilter,
                                                      QFileDialog::DontConfirmOverwrite);
    // The chooser returns an empty path when it is cancelled.
    if (path.isEmpty())
        return std::nullopt;
    // The name's suffix says which report; a CSV file, which of the two the list says.
    const SaveFormat *format = &reportFormats()[std::size_t(std::max<qsizetype>(0, filters.indexOf(chosenFilter)))];
    const QString suffix = QFileInfo(path).suffix().toLower();
    // With the question figures chosen, "a.csv" skips the search and stays that kind; with the
    // workbook chosen, it becomes the records table, the first CSV format.
    if (!suffix.isEmpty() && suffix != QLatin1String(format->suffix))
        for (const SaveFormat &f : reportFormats())
            if (suffix == QLatin1String(f.suffix)) {
                format = &f;
                break;
            }
    const QString target = withSuffix(path, *format);
    // The refusal is checked first, so the teacher is not asked about replacing a file that saving
    // would refuse.
    if (refusalFor(target, reading, classListFiles).isEmpty() && QFileInfo::exists(target)
        && QMessageBox::question(parent, QStringLiteral("Сохранить как"),
                                 QStringLiteral("Файл %1 уже есть. Заменить его?").arg(QDir::toNativeSeparators(target)))
               != QMessageBox::Yes)
        return std::nullopt;
    return ReportTarget{target, format->kind};
}
