#include "reports/ClassListLines.h"

#include <algorithm>

std::string classListTitle(const ClassListCheck &check)
{
    return "Список класса" + (check.className.empty() ? std::string() : " " + check.className);
}

std::string classListCounts(const ClassListCheck &check)
{
    return std::to_string(check.listed) + ", нет записей — " + std::to_string(check.withoutRecord.size())
           + ", не из списка — " + std::to_string(check.offList.size());
}

std::string classListHeading(const ClassListCheck &check)
{
    return classListTitle(check) + ": в списке " + classListCounts(check);
}

std::vector<ClassListLine> classListLines(const ClassListCheck &check)
{
    std::vector<ClassListLine> lines;
    for (const std::string &name : check.withoutRecord)
        lines.push_back({"нет записей", name});
    for (const MissingTest &m : check.missing)
        for (const std::string &name : m.names)
            if (std::find(check.withoutRecord.begin(), check.withoutRecord.end(), name) == check.withoutRecord.end())
                lines.push_back({"нет записи " + std::string(m.test->name), name, m.test});
    for (const std::string &name : check.offList)
        lines.push_back({"нет в списке", name});
    return lines;
}
