// What the results file is on every platform: its name and its bytes.
#include "record/ResultsFile.h"

#include "text/Cp1251.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>

// The ending goes on before the cuts, so a name of 78 characters ends in ".t". The cut by bytes is
// needed too: 80 characters of 4 bytes each would take 320.
std::string resultsFileName(std::string_view studentName)
{
    std::string name(studentName);
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            c = '_';
    name += ".txt";
    return std::string(firstBytes(firstCharacters(name, MaxFileNameCharacters), MaxFileNameBytes));
}

bool isRefusedByWindows(std::string_view fileName)
{
    // Emptiness is tested first, since back() needs a character.
    if (fileName.empty() || fileName.back() == '.' || fileName.back() == ' '
        || fileName.find_first_of("<>\"|?*") != std::string_view::npos)
        return true;
    // A device name stands before the first dot, blanks after it ignored.
    std::string_view stem = fileName.substr(0, fileName.find('.'));
    // "con .txt" leaves "con " and then "con", which the upper case below matches to CON.
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    std::string upper(stem);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    static constexpr std::array<std::string_view, 4> Devices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(Devices.begin(), Devices.end(), upper) != Devices.end())
        return true;
    // The size is checked before upper[3] is read; COM0 and COM10 are not refused here.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1'
           && upper[3] <= '9';
}

std::string encodeRecord(const RecordLines &lines)
{
    std::string bytes;
    for (const std::string &line : lines) {
        bytes += utf8ToCp1251(line);
        bytes += "\r\n";
    }
    return bytes;
}
