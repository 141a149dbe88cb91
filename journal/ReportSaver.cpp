#include "journal/ReportSaver.h"

#include "reports/OutputChecks.h"
#include "reports/OutputFile.h"
#include "reports/Reports.h"
#ifdef HAVE_XLSX
#include "reports/WorkbookFile.h"
#endif

#include <QFileInfo>

#include <filesystem>

namespace {

constexpr SaveFormat Formats[] = {
#ifdef HAVE_XLSX
    {ReportKind::Workbook, "Книга для электронной таблицы (*.xlsx)", "xlsx"},
#endif
    {ReportKind::RecordsCsv, "Таблица записей CSV (*.csv)", "csv"},
    {ReportKind::ItemsCsv, "Показатели вопросов CSV (*.csv)", "csv"},
    {ReportKind::Page, "Страница HTML (*.html)", "html"},
};

std::filesystem::path pathOf(const QString &path)
{
    const std::string utf8 = path.toStdString();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

Output outputOf(const QString &path)
{
    return {"«Сохранить как…»", path.toStdString(), pathOf(path)};
}

// The report written as test-results writes it, into the file that replaces
// the old one only once it is whole.
bool write(OutputFile &file, ReportKind kind, const Report &report)
{
    switch (kind) {
    case ReportKind::Workbook:
#ifdef HAVE_XLSX
        return writeWorkbookFile(file.temporaryPath(), report);
#else
        return false;
#endif
    case ReportKind::RecordsCsv:
        return file.writeWith([&](std::ostream &out) { writeCsv(out, report, CsvFormat::Russian); });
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

QString refusalFor(const QString &path, const Journal &journal)
{
    const auto why = refusedOutput({outputOf(path)}, journal.summary, {});
    return why ? QString::fromStdString(*why) : QString();
}

QString saveReport(const QString &path, ReportKind kind, const Journal &journal)
{
    if (const QString why = refusalFor(path, journal); !why.isEmpty())
        return why;
    OutputFile file(pathOf(path));
    if (file.create() && write(file, kind, journal.report) && file.replace())
        return {};
    return QStringLiteral("не удалось записать") + (file.error().empty() ? QString() : QStringLiteral(": ")
                                                       + QString::fromStdString(file.error()));
}
