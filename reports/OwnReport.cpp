#include "reports/OwnReport.h"

#include "reports/Reports.h"
#ifdef HAVE_XLSX
#include "reports/ZipEntry.h"
#endif

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace {

// How a report of nothing begins, as the writer itself writes it.
template <class Write>
std::string beginningOf(Write write, std::string_view upTo = {})
{
    const Summary nothing;
    std::ostringstream out;
    write(out, makeReport(nothing, {}));
    const std::string text = out.str();
    return upTo.empty() ? text : text.substr(0, text.find(upTo));
}

#ifdef HAVE_XLSX
// The sheets a workbook of this tool has had: the records' first, then the
// others in any order, earlier versions having fewer of them.
constexpr std::string_view OwnSheets[] = {"Записи", "Сводка", "Вопросы", "Ученики"};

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
    return !sheets.empty() && sheets.front() == OwnSheets[0]
           && std::all_of(sheets.begin(), sheets.end(), [](std::string_view name) {
                  return std::find(std::begin(OwnSheets), std::end(OwnSheets), name) != std::end(OwnSheets);
              });
}
#endif

} // namespace

bool isOwnReport(std::string_view bytes)
{
    const auto csv = [](auto write, CsvFormat format) {
        return beginningOf([=](std::ostream &out, const Report &report) { write(out, report, format); });
    };
    static const std::array<std::string, 5> beginnings = {
        csv(writeCsv, CsvFormat::Russian),      csv(writeCsv, CsvFormat::International),
        csv(writeItemsCsv, CsvFormat::Russian), csv(writeItemsCsv, CsvFormat::International),
        beginningOf(writeHtml, "<style>")};
    for (const std::string &beginning : beginnings)
        if (bytes.starts_with(beginning))
            return true;
#ifdef HAVE_XLSX
    return isOwnWorkbook(bytes);
#else
    return false;
#endif
}
