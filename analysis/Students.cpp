#include "analysis/Students.h"

#include "text/Cp1251.h"
#include "text/RussianOrder.h"
#include "text/Utf8.h"
#include "text/VisibleText.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <tuple>

namespace {

constexpr std::size_t NearNameLetters = 6; // shorter names differ by a letter too easily
constexpr std::size_t NearNameDistance = 2;

bool isLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

// Only its letters: "Ученик 3" and "Ученик 8" are two students, not one misspelt.
std::u32string lettersOf(std::string_view name)
{
    std::u32string out;
    for (char32_t c : utf8Characters(name))
        if (isLetter(c))
            out += c;
    return out;
}

} // namespace

std::string comparableName(std::string_view name)
{
    return foldedName(name);
}

std::size_t editDistance(std::string_view a, std::string_view b)
{
    const std::u32string x = utf8Characters(a), y = utf8Characters(b);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::vector<std::string> readRoster(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::string text = looksLikeUtf8(bytes) ? std::string(bytes) : cp1251ToUtf8(bytes);
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = std::string_view(text).substr(start, end - start);
        // Blanks round the name do not count; what it holds is shown safely.
        while (!line.empty() && std::string_view(" \t\r").find(line.back()) != std::string_view::npos)
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.empty())
            names.push_back(visibleText(line));
        start = end + 1;
    }
    return names;
}

std::tm writtenTime(const StudentRecord &record)
{
    const std::time_t time =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(record.file().written));
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    return local;
}

std::string writtenText(const StudentRecord &record)
{
    const std::tm local = writtenTime(record);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

namespace {

// Letters a letter or two apart, long enough not to be so by chance.
bool nearLetters(const std::u32string &a, const std::u32string &b)
{
    const std::size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
    return shorter >= NearNameLetters && longer - shorter <= NearNameDistance;
}

// Pairs of names a letter or two apart, in name order. Names of the same
// letters differ only in digits or signs, so only names of different
// letters are compared.
std::vector<std::pair<const std::string *, const std::string *>> nearNames(const std::vector<const std::string *> &names)
{
    std::map<std::u32string, std::vector<const std::string *>> byLetters;
    for (const std::string *name : names)
        byLetters[lettersOf(*name)].push_back(name);
    std::vector<std::pair<const std::string *, const std::string *>> pairs;
    for (auto a = byLetters.begin(); a != byLetters.end(); ++a)
        for (auto b = std::next(a); b != byLetters.end(); ++b)
            if (nearLetters(a->first, b->first))
                for (const std::string *x : a->second)
                    for (const std::string *y : b->second)
                        if (editDistance(*x, *y) <= NearNameDistance)
                            pairs.push_back(*x < *y ? std::pair(x, y) : std::pair(y, x));
    std::sort(pairs.begin(), pairs.end(), [](const auto &p, const auto &q) {
        return std::tie(*p.first, *p.second) < std::tie(*q.first, *q.second);
    });
    return pairs;
}

struct KeyOrder
{
    bool operator()(const std::pair<std::string, std::string> &a, const std::pair<std::string, std::string> &b) const
    {
        if (a.first != b.first)
            return russianLess(a.first, b.first);
        return a.second != b.second && russianLess(a.second, b.second);
    }
};

} // namespace

ClassView classView(const Summary &summary, const std::vector<std::string> &roster)
{
    ClassView view;
    // By class, then by name, in Russian order; the same name in two classes is two students.
    std::map<std::pair<std::string, std::string>, StudentRuns, KeyOrder> byKey;
    std::map<std::string, StudentRuns *> byName; // by name alone: near names, the class list without a class
    const StudentFile *file = nullptr;
    StudentRuns *student = nullptr;
    for (const StudentRecord &r : summary.records) {
        if (&r.file() != file) { // the records of a file follow each other
            file = &r.file();
            student = &byKey[{comparableName(file->className), comparableName(file->student)}];
            if (student->runs.empty()) {
                student->name = studentLabel(file->student);
                student->className = file->className;
            }
        }
        student->runs.push_back(&r);
    }
    for (auto &[key, student] : byKey) {
        // Within a file records follow in the order written; across files the
        // file written last holds the latest.
        std::stable_sort(student.runs.begin(), student.runs.end(), [](const StudentRecord *a, const StudentRecord *b) {
            return a->file().written < b->file().written;
        });
        student.latest = student.runs.size() - 1;
        for (std::size_t i = 0; i < student.runs.size(); ++i)
            if (student.runs[i]->rightCount() > student.runs[student.best]->rightCount())
                student.best = i;
        view.students.push_back({student.name, std::move(student.runs), student.latest, student.best, student.className});
        byName.emplace(key.second, &student);
    }
    std::vector<const std::string *> names;
    for (const auto &entry : byName)
        names.push_back(&entry.first);
    for (const auto &[a, b] : nearNames(names))
        view.maybeSame.emplace_back(byName[*a]->name, byName[*b]->name);
    if (!roster.empty()) {
        std::map<std::string, bool> listed;
        for (const std::string &name : roster) {
            listed[comparableName(name)] = true;
            if (!byName.count(comparableName(name)))
                view.withoutRecord.push_back(name);
        }
        for (const auto &[key, student] : byName)
            if (!listed.count(key))
                view.offRoster.push_back(student->name);
    }
    return view;
}
