#pragma once
// How the CSV files separate their cells and write their decimals. A Russian
// spreadsheet opening a file with a double click splits it on ";" and reads
// "0,58" as a number; most others split on "," and read "0.58".

#include <optional>
#include <string_view>

enum class CsvFormat { Russian, International };

struct CsvDialect
{
    char separator = ';';
    char decimalPoint = ',';
};

constexpr CsvDialect dialectOf(CsvFormat format)
{
    return format == CsvFormat::Russian ? CsvDialect{';', ','} : CsvDialect{',', '.'};
}

// The format a command line names: "russian" or "international".
constexpr std::optional<CsvFormat> csvFormatNamed(std::string_view name)
{
    if (name == "russian")
        return CsvFormat::Russian;
    if (name == "international")
        return CsvFormat::International;
    return std::nullopt;
}
