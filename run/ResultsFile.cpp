// What the results file is on every platform: its name and its bytes.
#include "ResultsFile.h"

#include "Cp1251.h"

std::string resultsFileName(std::string_view studentName)
{
    std::string name(studentName);
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            c = '_';
    name += ".txt";
    return std::string(firstBytes(firstCharacters(name, MaxFileNameCharacters), MaxFileNameBytes));
}

std::string encodeRecord(const ResultReport &report)
{
    std::string bytes;
    for (const std::string &line : report) {
        bytes += utf8ToCp1251(line);
        bytes += "\r\n";
    }
    return bytes;
}
