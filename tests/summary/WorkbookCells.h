#pragma once
// A workbook read back as a spreadsheet reads it: its parts through unzip,
// a sheet found by its name, and its cells by reference ("B2"), each a
// number or a text.

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

struct WorkbookCell
{
    bool number = false;
    std::string value;
    int style = 0; // the cell's format, an index into styles.xml's cellXfs
};

class WorkbookFile
{
public:
    explicit WorkbookFile(std::string path) : m_path(std::move(path)) {}

    std::string part(const std::string &name) const
    {
        std::string xml;
        if (FILE *pipe = ::popen(("unzip -p '" + m_path + "' '" + name + "'").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                xml.append(buffer, n);
            ::pclose(pipe);
        }
        return xml;
    }
    // The sheet of that name: the sheets' parts are numbered in their order.
    std::string sheet(const std::string &name) const
    {
        const std::string workbook = part("xl/workbook.xml");
        int number = 0;
        const std::regex sheetName("<sheet name=\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(workbook.begin(), workbook.end(), sheetName); it != std::sregex_iterator();
             ++it) {
            ++number;
            if ((*it)[1] == name)
                return part("xl/worksheets/sheet" + std::to_string(number) + ".xml");
        }
        return {};
    }
    std::map<std::string, WorkbookCell> cells(const std::string &sheetName) const
    {
        const std::string xml = sheet(sheetName);
        std::map<std::string, WorkbookCell> cells;
        const std::regex cell(R"re(<c r="([A-Z]+[0-9]+)"(?: s="([0-9]+)")?( t="inlineStr")?>(?:<v>([^<]*)</v>|<is><t[^>]*>([^<]*)</t></is>)</c>)re");
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cell); it != std::sregex_iterator(); ++it) {
            const std::smatch &m = *it;
            cells[m[1]] = {!m[3].matched, m[3].matched ? m[5].str() : m[4].str(), m[2].matched ? std::stoi(m[2]) : 0};
        }
        return cells;
    }

    // The fill colour of a cell's format ("FFFFF0C0"), or empty for none.
    std::string fillOf(int style) const
    {
        const std::string styles = part("xl/styles.xml");
        const auto listed = [&](const std::string &list, const std::string &item) {
            std::vector<std::string> items;
            const std::size_t from = styles.find("<" + list), to = styles.find("</" + list + ">");
            const std::regex each("<" + item + "[ >/][\\s\\S]*?(?:</" + item + ">|/>)");
            const std::string inside = styles.substr(from, to - from);
            for (auto it = std::sregex_iterator(inside.begin(), inside.end(), each); it != std::sregex_iterator(); ++it)
                items.push_back(it->str());
            return items;
        };
        const std::vector<std::string> formats = listed("cellXfs", "xf"), fills = listed("fills", "fill");
        std::smatch m;
        if (style >= int(formats.size()) || !std::regex_search(formats[std::size_t(style)], m, std::regex("fillId=\"([0-9]+)\"")))
            return {};
        const std::size_t fill = std::stoul(m[1]);
        if (fill >= fills.size() || !std::regex_search(fills[fill], m, std::regex("fgColor rgb=\"([0-9A-F]+)\"")))
            return {};
        return m[1];
    }

private:
    std::string m_path;
};

// The reference of a cell: column 0 is "A", 26 is "AA"; rows from 1.
inline std::string cellReference(int column, int row)
{
    std::string letters;
    for (++column; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), char('A' + (column - 1) % 26));
    return letters + std::to_string(row);
}
