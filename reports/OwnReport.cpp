#include "reports/OwnReport.h"

#include "reports/Reports.h"
#ifdef HAVE_XLSX
#include "reports/ZipEntry.h"
#endif

#include <array>
#include <sstream>

namespace {

// How a report of nothing begins, as the writer itself writes it; `withClass`,
// as it begins where the files are in class folders.
std::string beginningOf(void (*write)(std::ostream &, const Report &), std::string_view upTo = {},
                        bool withClass = false)
{
    Summary nothing;
    if (withClass) {
        nothing.files.push_back(std::make_unique<StudentFile>("", "", std::filesystem::file_time_type()));
        nothing.files.back()->className = "8А";
    }
    std::ostringstream out;
    write(out, makeReport(nothing, {}));
    const std::string text = out.str();
    return upTo.empty() ? text : text.substr(0, text.find(upTo));
}

#ifdef HAVE_XLSX
bool isOwnWorkbook(std::string_view bytes)
{
    const auto workbook = zipEntry(bytes, "xl/workbook.xml");
    // As it begins now, with the gradebook first, or as it was before it.
    return workbook
           && (workbook->find(R"(<sheets><sheet name="Журнал" sheetId="1" r:id="rId1"/><sheet name="Записи" sheetId="2" )")
                   != std::string::npos
               || workbook->find(R"(<sheets><sheet name="Записи" sheetId="1" r:id="rId1"/><sheet name="Вопросы" )"
                                 R"(sheetId="2" r:id="rId2"/><sheet name="Ученики" sheetId="3" r:id="rId3"/></sheets>)")
                      != std::string::npos);
}
#endif

} // namespace

bool isOwnReport(std::string_view bytes)
{
    static const std::array<std::string, 4> beginnings = {beginningOf(writeCsv), beginningOf(writeCsv, {}, true),
                                                          beginningOf(writeItemsCsv), beginningOf(writeHtml, "<style>")};
    for (const std::string &beginning : beginnings)
        if (bytes.starts_with(beginning))
            return true;
#ifdef HAVE_XLSX
    return isOwnWorkbook(bytes);
#else
    return false;
#endif
}
