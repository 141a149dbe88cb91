#include "reports/OwnReport.h"

#include "reports/Reports.h"
#ifdef HAVE_XLSX
#include "reports/ZipEntry.h"
#endif

#include <array>
#include <sstream>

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
bool isOwnWorkbook(std::string_view bytes)
{
    const auto workbook = zipEntry(bytes, "xl/workbook.xml");
    return workbook
           && workbook->find(R"(<sheets><sheet name="Записи" sheetId="1" r:id="rId1"/><sheet name="Вопросы" sheetId="2" )"
                             R"(r:id="rId2"/><sheet name="Ученики" sheetId="3" r:id="rId3"/></sheets>)")
                  != std::string::npos;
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
