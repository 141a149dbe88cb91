/*
 * Writes a chosen kind of report to a path, after checking that the path may be written to.
 * saveReport asks refusalFor before anything else, takes the reading's own report or makes one
 * with the options, and passes it to the writer for that kind. Both functions answer with a reason
 * as text, where an empty string means there is no objection or the save succeeded.
 */
#include "journal/ReportSaver.h"

#include "safewrite/ReportInWriting.h"

#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

// The order counts: the save dialog starts with the first entry, and looking up a suffix stops at
// the first match, so "csv" finds the records table before the question figures.
constexpr SaveFormat Formats[] = {
    {ReportKind::Workbook, "Книга для электронной таблицы (*.xlsx)", "xlsx"},
    {ReportKind::RecordsCsv, "Таблица записей CSV (*.csv)", "csv"},
    {ReportKind::ItemsCsv, "Показатели вопросов CSV (*.csv)", "csv"},
    {ReportKind::Page, "Страница HTML (*.html)", "html"},
};

std::filesystem::path pathOf(const QString &path)
{
    const std::string utf8 = path.toStdString();
    // A path made from char8_t is read as UTF-8 on every platform; from plain char, Windows would
    // use its own code page and garble Russian names.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

NamedOutput outputOf(const QString &path, ReportKind kind = ReportKind::RecordsCsv)
{
    return {"«Сохранить как…»", path.toStdString(), pathOf(path), false, kind};
}

} // namespace

std::span<const SaveFormat> reportFormats()
{
    return Formats;
}

QString withSuffix(const QString &path, const SaveFormat &format)
{
    // "May" becomes "May.xlsx" for the workbook, while "May.csv" stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(format.suffix) : path;
}

QString refusalFor(const QString &path, const FolderReading &reading, const QStringList &classListFiles)
{
    std::vector<std::filesystem::path> classLists;
    for (const QString &file : classListFiles)
        classLists.push_back(pathOf(file));
    const auto why = refusedOutput({outputOf(path)}, reading.summary, classLists);
    return why ? QString::fromStdString(*why) : QString();
}

QString saveReport(const QString &path, ReportKind kind, const FolderReading &reading, const ReportOptions &options,
                   const QStringList &classListFiles)
{
    if (const QString why = refusalFor(path, reading, classListFiles); !why.isEmpty())
        return why;
    // The reading's own report is the one without lists.
    std::optional<Report> withLists;
    if (!options.classLists.empty() || options.firstAttempts)
        withLists.emplace(makeReport(reading.summary, options));
    const Report &report = withLists ? *withLists : reading.report;
    ReportInWriting writing(outputOf(path, kind));
    // The summary is taken from the report being written, not from the reading, so the two agree
    // when the options made a new report.
    writing.write(reportWriter(kind, report.summary, &report));
    if (writing.putInPlace())
        return {};
    return QStringLiteral("не удалось записать") + (writing.error().empty() ? QString() : QStringLiteral(": ")
                                                       + QString::fromStdString(writing.error()));
}
