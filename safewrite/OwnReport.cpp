#include "safewrite/OwnReport.h"

#include "reports/Reports.h"
#include "safewrite/ZipEntry.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace {

// How a report of nothing begins, as the writer itself writes it; `withClass`,
// as it begins where the files are in class folders.
template <class Write>
std::string beginningOf(Write write, std::string_view upTo = {}, bool withClass = false)
{
    Summary nothing;
    if (withClass) {
        nothing.files.push_back(std::make_unique<StudentFile>("", 0, std::filesystem::file_time_type()));
        nothing.files.back()->className = "8А";
    }
    std::ostringstream out;
    write(out, makeReport(nothing));
    const std::string text = out.str();
    return upTo.empty() ? text : text.substr(0, text.find(upTo));
}

// The sheets a workbook of this tool has had, in any order after the first:
// it begins with the gradebook, or, as earlier ones did, with the records.
constexpr std::string_view OwnSheets[] = {"Журнал", "Получили «2»", "Записи", "Сводка", "Вопросы", "Списки классов", "Ученики"};

bool isOwnWorkbook(std::string_view bytes)
{
    const auto workbook = zipEntry(bytes, "xl/workbook.xml");
    if (!workbook)
        return false;
    constexpr std::string_view Opening = "<sheet name=\"";
    std::vector<std::string_view> sheets;
    for (std::size_t at = workbook->find(Opening); at != std::string::npos; at = workbook->find(Opening, at)) {
        at += Opening.size();
        sheets.push_back(std::string_view(*workbook).substr(at, workbook->find('"', at) - at));
    }
    // As it begins now, with the gradebook first, or as it began before it.
    return !sheets.empty() && (sheets.front() == OwnSheets[0] || sheets.front() == OwnSheets[2])
           && std::all_of(sheets.begin(), sheets.end(), [](std::string_view name) {
                  return std::find(std::begin(OwnSheets), std::end(OwnSheets), name) != std::end(OwnSheets);
              });
}

} // namespace

bool isOwnReport(std::string_view bytes)
{
    const auto records = [](CsvFormat format, bool withClass = false) {
        return beginningOf([=](std::ostream &out, const Report &report) { writeCsv(out, report.summary, format); }, {},
                           withClass);
    };
    const auto items = [](CsvFormat format) {
        return beginningOf([=](std::ostream &out, const Report &report) { writeItemsCsv(out, report, format); });
    };
    static const std::array<std::string, 7> beginnings = {
        records(CsvFormat::Russian),       records(CsvFormat::International),
        records(CsvFormat::Russian, true), records(CsvFormat::International, true),
        items(CsvFormat::Russian),         items(CsvFormat::International),
        beginningOf(writeHtml, "<style>")};
    for (const std::string &beginning : beginnings)
        if (bytes.starts_with(beginning))
            return true;
    return isOwnWorkbook(bytes);
}
