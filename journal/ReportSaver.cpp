#include "journal/ReportSaver.h"

#include "reports/OutputGuard.h"
#include "reports/Reports.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

constexpr SaveFormat Formats[] = {
#ifdef HAVE_XLSX
    {ReportKind::Workbook, "Книга для электронной таблицы (*.xlsx)", "xlsx"},
#endif
    {ReportKind::RecordsCsv, "Таблица записей CSV (*.csv)", "csv"},
    {ReportKind::ItemsCsv, "Показатели вопросов CSV (*.csv)", "csv"},
    {ReportKind::Page, "Страница HTML (*.html)", "html"},
};

std::filesystem::path pathOf(const std::string &utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

QString writeStream(const std::string &path, void (*write)(std::ostream &, const Report &), const Report &report)
{
    std::ofstream out(pathOf(path), std::ios::binary);
    if (out)
        write(out, report);
    out.close();
    return out ? QString() : QString::fromLocal8Bit(std::strerror(errno));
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
    const std::string why = whyNotAnOutput(path.toStdString(), journal.summary);
    return why.empty() ? QString() : QStringLiteral("не перезаписываю: ") + QString::fromStdString(why);
}

QString saveReport(const QString &path, ReportKind kind, const Journal &journal)
{
    const std::string utf8 = path.toStdString();
    if (const QString why = refusalFor(path, journal); !why.isEmpty())
        return why;
    switch (kind) {
    case ReportKind::Workbook:
#ifdef HAVE_XLSX
        return writeXlsx(utf8, journal.report) ? QString() : QStringLiteral("книга не записалась");
#else
        return QStringLiteral("эта сборка не пишет книг");
#endif
    case ReportKind::RecordsCsv: return writeStream(utf8, writeCsv, journal.report);
    case ReportKind::ItemsCsv: return writeStream(utf8, writeItemsCsv, journal.report);
    case ReportKind::Page: return writeStream(utf8, writeHtml, journal.report);
    }
    return {};
}
