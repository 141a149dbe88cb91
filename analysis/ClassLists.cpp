#include "analysis/ClassLists.h"

#include "analysis/RegularFile.h"
#include "text/RussianOrder.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr std::string_view ClassWord = "класс";

// "Класс: 8А" or "Класс 8А": the class it names, or none.
std::optional<std::string> namedClass(const std::string &line)
{
    const std::string folded = foldedName(line);
    if (!folded.starts_with(ClassWord) || folded.size() == ClassWord.size()
        || (folded[ClassWord.size()] != ':' && folded[ClassWord.size()] != ' '))
        return std::nullopt;
    std::size_t at = line.find_first_of(": ", line.find_first_not_of(" \t"));
    at = line.find_first_not_of(": \t", at);
    return at == std::string::npos ? std::string() : line.substr(at);
}

bool inClass(const GradebookRow &row, const std::string &className)
{
    return className.empty() || foldedName(row.className()) == foldedName(className);
}

} // namespace

ClassList readClassList(std::string_view bytes, const std::string &className)
{
    ClassList list{className, readRoster(bytes)};
    if (!list.names.empty())
        if (const auto named = namedClass(list.names.front())) {
            if (list.className.empty())
                list.className = *named;
            list.names.erase(list.names.begin());
        }
    return list;
}

std::vector<ClassListCheck> checkClassLists(const Gradebook &gradebook, const std::vector<ClassList> &lists)
{
    std::map<std::string, ClassList, RussianLess> byClass; // one class's lists as one
    for (const ClassList &list : lists) {
        ClassList &joined = byClass.try_emplace(foldedName(list.className), ClassList{list.className, {}}).first->second;
        joined.names.insert(joined.names.end(), list.names.begin(), list.names.end());
    }
    std::vector<ClassListCheck> checks;
    for (const auto &[key, list] : byClass) {
        ClassListCheck check{list.className, 0, {}, {}, {}};
        std::map<std::string, const GradebookRow *> rows;
        for (const GradebookRow &row : gradebook.rows)
            if (inClass(row, list.className))
                rows.emplace(foldedName(row.name()), &row);
        for (const BuiltInTest *test : gradebook.tests)
            check.missing.push_back({test, {}});
        std::set<std::string> listed;
        for (const std::string &name : list.names) {
            if (!listed.insert(foldedName(name)).second)
                continue; // a name listed twice counts once
            const auto found = rows.find(foldedName(name));
            const GradebookRow *row = found == rows.end() ? nullptr : found->second;
            bool anyRecord = false;
            for (MissingTest &m : check.missing) {
                const auto t = row ? std::find_if(row->tests.begin(), row->tests.end(),
                                                  [&](const TestAttempts &a) { return a.test == m.test; })
                                   : std::vector<TestAttempts>::const_iterator();
                const bool done = row && t != row->tests.end() && t->first;
                anyRecord |= done;
                if (!done)
                    m.names.push_back(name);
            }
            if (!anyRecord)
                check.withoutRecord.push_back(name);
        }
        check.listed = listed.size();
        for (const GradebookRow &row : gradebook.rows)
            if (inClass(row, list.className) && !listed.count(foldedName(row.name())))
                check.offList.emplace_back(row.name());
        for (std::vector<std::string> *names : {&check.withoutRecord, &check.offList})
            std::stable_sort(names->begin(), names->end(), RussianLess());
        for (MissingTest &m : check.missing)
            std::stable_sort(m.names.begin(), m.names.end(), RussianLess());
        checks.push_back(std::move(check));
    }
    return checks;
}

std::optional<std::string> readClassListFile(const std::filesystem::path &path, std::string &refusal)
{
    ReadingRules rules = resultsFileRules();
    rules.tooLarge = "больше 256 МБ: слишком большой для списка класса";
    return readRegularFile(path, refusal, nullptr, rules);
}
