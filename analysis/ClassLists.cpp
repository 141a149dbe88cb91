/*
 * Reads class lists and holds them against the gradebook's rows. readClassList turns a list's text
 * into names, tests and perhaps a class; readClassListFile adds the file name, from which
 * classOfList can later find a class among the folders. checkClassLists settles each list's class,
 * joins the lists of one class and passes each joined list to check, which fills the result. Names
 * are matched by their folded form, while the results keep the spelling of the list or the
 * gradebook. Results point to records and tests they do not own, so the gradebook's data must
 * outlive them.
 */
#include "analysis/ClassLists.h"

#include "analysis/InputFiles.h"
#include "analysis/RegularFile.h"
#include "text/RussianOrder.h"
#include "text/VisibleText.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Compared with folded text, so they must stay in folded form themselves.
constexpr std::string_view ClassWord = "класс", TestWord = "тест";

// "Класс: 8А" or "Класс 8А" for `word` "класс", "Тест: test10" for
// "тест" with `colonOnly`: what it names, or none.
std::optional<std::string> named(const std::string &line, std::string_view word, bool colonOnly)
{
    const std::string folded = foldedName(line);
    // The size is checked before the next byte is read. That byte must be a separator, so "Классов
    // Иван" is not taken for a class line.
    if (!folded.starts_with(word) || folded.size() == word.size()
        || (folded[word.size()] != ':' && (colonOnly || folded[word.size()] != ' ')))
        return std::nullopt;
    // Searched in the line itself, not its folded copy, to keep the spelling: "Класс: 8А" gives
    // "8А". "Класс:" gives an empty string, which is not the same as none.
    std::size_t at = line.find_first_of(": ", line.find_first_not_of(" \t"));
    at = line.find_first_not_of(": \t", at);
    return at == std::string::npos ? std::string() : line.substr(at);
}

bool sameName(std::string_view a, std::string_view b)
{
    return foldedName(a) == foldedName(b);
}

bool inClass(const GradebookRow &row, const std::string &className)
{
    return className.empty() || sameName(row.className(), className);
}

const TestAttempts *attemptsOf(const GradebookRow *row, const RecordedTest *test)
{
    if (!row)
        return nullptr;
    const auto t = std::find_if(row->tests.begin(), row->tests.end(), [&](const TestAttempts &a) { return a.test == test; });
    return t == row->tests.end() ? nullptr : &*t;
}

// The tests a class was given: those its list names, else each test a
// student of the class has a record of.
std::vector<const RecordedTest *> testsGiven(const ClassList &list, const std::vector<const GradebookRow *> &rows,
                                            const Gradebook &gradebook, std::vector<std::string> &unknown)
{
    std::vector<const RecordedTest *> tests;
    std::vector<const RecordedTest *> known = gradebook.tests; // an own test by its name or title
    for (const RecordedTest &test : builtInRecordedTests())
        known.push_back(&test);
    for (const std::string &name : list.tests) {
        bool matched = false;
        // There is no stop at the first match: one name may fit several tests, and all of them are
        // taken. The search below keeps a test from being added twice when it comes from both
        // sources or is named on two lines.
        for (const RecordedTest *test : known) {
            if (!sameName(test->name, name) && (test->builtIn() || !sameName(test->title, name)))
                continue;
            matched = true;
            if (std::find(tests.begin(), tests.end(), test) == tests.end())
                tests.push_back(test);
        }
        if (!matched)
            unknown.push_back(name);
    }
    // Once the list names tests, even only unknown ones, the students' records are not used to
    // find them.
    if (!list.tests.empty())
        return tests;
    for (const RecordedTest *test : gradebook.tests)
        if (std::any_of(rows.begin(), rows.end(), [&](const GradebookRow *row) { return attemptsOf(row, test); }))
            tests.push_back(test);
    return tests;
}

ClassListCheck check(const Gradebook &gradebook, const ClassList &list)
{
    ClassListCheck check{list.className, 0, {}, {}, {}, {}, {}};
    std::vector<const GradebookRow *> classRows;
    std::map<std::string, const GradebookRow *> rows;
    for (const GradebookRow &row : gradebook.rows)
        if (inClass(row, list.className)) {
            classRows.push_back(&row);
            rows.emplace(foldedName(row.name()), &row);
        }
    for (const RecordedTest *test : testsGiven(list, classRows, gradebook, check.unknownTests))
        check.missing.push_back({test, {}, {}});
    std::set<std::string> listed;
    for (const std::string &name : list.names) {
        if (!listed.insert(foldedName(name)).second)
            continue; // a name listed twice counts once
        const auto found = rows.find(foldedName(name));
        const GradebookRow *row = found == rows.end() ? nullptr : found->second;
        // A student with no record is reported once here, not again under each test.
        if (!row) {
            check.withoutRecord.push_back(name);
            continue;
        }
        for (MissingTest &m : check.missing) {
            // An entry without a first attempt has a record in notCounted, because the gradebook
            // makes entries only for tests with a record and each record goes to one or the other.
            // That is why front() has something to take.
            const TestAttempts *t = attemptsOf(row, m.test);
            if (!t)
                m.names.push_back(name);
            else if (!t->first)
                m.notAgreeing.push_back({name, t->notCounted.front()});
        }
    }
    check.listed = listed.size();
    for (const GradebookRow *row : classRows)
        if (!listed.count(foldedName(row->name())))
            check.offList.emplace_back(row->name());
    for (std::vector<std::string> *names : {&check.withoutRecord, &check.offList})
        std::stable_sort(names->begin(), names->end(), RussianLess());
    for (MissingTest &m : check.missing) {
        std::stable_sort(m.names.begin(), m.names.end(), RussianLess());
        std::stable_sort(m.notAgreeing.begin(), m.notAgreeing.end(),
                         [](const NotAgreeing &a, const NotAgreeing &b) { return russianLess(a.name, b.name); });
    }
    // Runs after the sorts, so the pairs follow their order; a name may stand in several pairs.
    for (const std::string &off : check.offList)
        for (const std::string &absent : check.withoutRecord)
            if (mayBeOneStudent(off, absent))
                check.maybeSame.emplace_back(off, absent);
    return check;
}

} // namespace

ClassList readClassList(std::string_view bytes, const std::string &className)
{
    ClassList list{className, {}};
    std::vector<std::string> lines = readRoster(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (list.names.empty() && list.tests.empty() == (i == 0 || list.tests.size() == i))
            if (const auto namedClass = named(lines[i], ClassWord, false)) {
                // A class given by the caller wins, but the line is still skipped and not kept as
                // a name.
                if (list.className.empty())
                    list.className = *namedClass;
                continue;
            }
        // The colon is required here, so "Тест 5" is kept as a name.
        if (const auto test = named(lines[i], TestWord, true))
            list.tests.push_back(*test);
        else
            list.names.push_back(std::move(lines[i]));
    }
    return list;
}

std::optional<ClassList> readClassListFile(const std::filesystem::path &path, const std::string &className,
                                           std::string &refusal)
{
    ReadingRules rules = resultsFileRules();
    rules.tooLarge = "больше 256 МБ: слишком большой для списка класса";
    const std::optional<std::string> bytes = readRegularFile(path, refusal, nullptr, rules);
    if (!bytes)
        return std::nullopt;
    ClassList list = readClassList(*bytes, className);
    list.fileName = visibleText(utf8(path.stem()));
    return list;
}

std::string classOfList(const ClassList &list, const std::vector<std::string> &classFolders)
{
    if (!list.className.empty() || list.fileName.empty())
        return list.className;
    // The folder's whole path under the folder read, or its own name ("2026/9В").
    std::vector<std::string> matching;
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole folder name is
    // compared again.
    for (const std::string &folder : classFolders)
        if (sameName(folder, list.fileName)
            || sameName(std::string_view(folder).substr(folder.find_last_of("/\\") + 1), list.fileName))
            matching.push_back(folder);
    // Folders such as "2025/9В" and "2026/9В" both fit a file named "9В", so neither is chosen.
    return matching.size() == 1 ? matching.front() : std::string();
}

std::vector<ClassListCheck> checkClassLists(const Gradebook &gradebook, const std::vector<ClassList> &lists,
                                            const std::vector<std::string> &classFolders, const std::string &onlyClass)
{
    std::map<std::string, ClassList, RussianLess> byClass; // one class's lists as one
    for (const ClassList &list : lists) {
        std::string className = classOfList(list, classFolders);
        if (className.empty())
            className = onlyClass; // a list of no class, held against the class chosen
        if (!onlyClass.empty() && !className.empty() && !sameName(className, onlyClass))
            continue; // another class's list
        // The first list of a class sets the spelling shown. Tests named by one of its lists hold
        // for the names of all of them.
        ClassList &joined = byClass.try_emplace(foldedName(className), ClassList{className, {}}).first->second;
        joined.names.insert(joined.names.end(), list.names.begin(), list.names.end());
        joined.tests.insert(joined.tests.end(), list.tests.begin(), list.tests.end());
    }
    std::vector<ClassListCheck> checks;
    for (const auto &[key, list] : byClass)
        checks.push_back(check(gradebook, list));
    return checks;
}
