#include "journal/ReportSaver.h"

#include "safewrite/OutputChecks.h"
#include "safewrite/OutputFile.h"
#include "reports/Reports.h"
#include "reports/WorkbookFile.h"

#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr SaveFormat Formats[] = {
    {ReportKind::Workbook, "Книга для электронной таблицы (*.xlsx)", "xlsx"},
    {ReportKind::RecordsCsv, "Таблица записей CSV (*.csv)", "csv"},
    {ReportKind::ItemsCsv, "Показатели вопросов CSV (*.csv)", "csv"},
    {ReportKind::Page, "Страница HTML (*.html)", "html"},
};

std::filesystem::path pathOf(const QString &path)
{
    const std::string utf8 = path.toStdString();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

NamedOutput outputOf(const QString &path)
{
    return {"«Сохранить как…»", path.toStdString(), pathOf(path)};
}

// The report written as test-results writes it, into the file that replaces
// the old one only once it is whole.
bool write(OutputFile &file, ReportKind kind, const Report &report)
{
    switch (kind) {
    case ReportKind::Workbook:
        return writeWorkbookFile(file.temporaryPath(), report);
    case ReportKind::RecordsCsv:
        return file.writeWith([&](std::ostream &out) { writeCsv(out, report.summary, CsvFormat::Russian); });
    case ReportKind::ItemsCsv:
        return file.writeWith([&](std::ostream &out) { writeItemsCsv(out, report, CsvFormat::Russian); });
    case ReportKind::Page:
        return file.writeWith([&](std::ostream &out) { writeHtml(out, report); });
    }
    return false;
}

} // namespace

std::span<const SaveFormat> reportFormats()
{
    return Formats;
}

QString withSuffix(const QString &path, const SaveFormat &format)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(format.suffix) : path;
}

QString refusalFor(const QString &path, const FolderReading &reading, const QStringList &classListFiles)
{
    const std::vector<NamedOutput> outputs{outputOf(path)};
    auto why = refusedOutput(outputs, reading.summary, {});
    for (qsizetype i = 0; !why && i < classListFiles.size(); ++i)
        why = refusedOutput(outputs, reading.summary, pathOf(classListFiles[i]));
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
    OutputFile file(pathOf(path));
    if (file.create() && write(file, kind, withLists ? *withLists : reading.report) && file.replace())
        return {};
    return QStringLiteral("не удалось записать") + (file.error().empty() ? QString() : QStringLiteral(": ")
                                                       + QString::fromStdString(file.error()));
}
