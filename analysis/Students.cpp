#include "analysis/Students.h"

#include "text/Cp1251.h"
#include "text/RussianOrder.h"
#include "text/Utf8.h"
#include "text/VisibleText.h"
#include "analysis/WorkerThreads.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace {

constexpr std::size_t NearNameLetters = 6; // shorter names differ by a letter too easily
constexpr std::size_t NearNameDistance = 2;
constexpr std::size_t FilesPerRange = 1024; // of a million, their runs filled in side by side
constexpr std::size_t StudentsPerRange = 1024;
constexpr std::size_t FoldingBatch = 65'536; // names folded before they are looked up
constexpr std::size_t GroupsPerRange = 16;      // of names compared with all after them on one thread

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

// Whether at most `limit` letters to change, add or take away turn one name
// into the other. Only the cells within `limit` of the diagonal can hold so
// few, and the rows stop once none of them does.
bool withinEditDistance(const std::u32string &x, const std::u32string &y, std::size_t limit)
{
    const std::size_t n = x.size(), m = y.size();
    if (std::max(n, m) - std::min(n, m) > limit)
        return false;
    const std::size_t beyond = limit + 1; // any count past the limit
    std::vector<std::size_t> row(m + 1, beyond);
    for (std::size_t j = 0; j <= std::min(m, limit); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t first = i > limit ? i - limit : 1, last = std::min(m, i + limit);
        std::size_t diagonal = row[first - 1];
        row[first - 1] = i <= limit ? i : beyond;
        std::size_t least = row[first - 1];
        for (std::size_t j = first; j <= last; ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least > limit)
            return false;
    }
    return row[m] <= limit;
}

} // namespace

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

namespace {

// Letters a letter or two apart, long enough not to be so by chance.
bool nearLetters(const std::u32string &a, const std::u32string &b)
{
    const std::size_t longer = std::max(a.size(), b.size()), shorter = std::min(a.size(), b.size());
    return shorter >= NearNameLetters && longer - shorter <= NearNameDistance;
}

// A folded name as written, and with its words in order: "егор волков"
// and "волков егор" are one name written two ways.
struct NameForms
{
    std::u32string asWritten, wordsInOrder;
};

NameForms formsOf(std::string_view folded)
{
    std::vector<std::string_view> words;
    for (std::size_t at = folded.find_first_not_of(' '); at != std::string_view::npos;
         at = folded.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(folded.find(' ', at), folded.size());
        words.push_back(folded.substr(at, end - at));
        at = end;
    }
    std::sort(words.begin(), words.end());
    std::string inOrder;
    for (const std::string_view word : words)
        inOrder += (inOrder.empty() ? "" : " ") + std::string(word);
    return {utf8Characters(folded), utf8Characters(inOrder)};
}

// A letter or two apart, as written or with the words in order.
bool nearForms(const NameForms &a, const NameForms &b)
{
    const bool asWrittenOnly = a.wordsInOrder == a.asWritten && b.wordsInOrder == b.asWritten;
    return withinEditDistance(a.asWritten, b.asWritten, NearNameDistance)
           || (!asWrittenOnly && withinEditDistance(a.wordsInOrder, b.wordsInOrder, NearNameDistance));
}

// Pairs of folded names a letter or two apart, in name order. Names of the
// same letters differ only in digits or signs, so only names of different
// letters are compared, each group of letters against the others side by side.
std::vector<std::pair<const std::string *, const std::string *>> nearNames(const std::vector<const std::string *> &names,
                                                                           WorkerThreads &threads)
{
    std::map<std::u32string, std::vector<std::size_t>> byLetters; // the names' places
    std::vector<NameForms> forms;
    forms.reserve(names.size());
    for (const std::string *name : names) {
        byLetters[lettersOf(*name)].push_back(forms.size());
        forms.push_back(formsOf(*name));
    }
    const std::vector<std::pair<const std::u32string, std::vector<std::size_t>> *> groups = [&] {
        std::vector<std::pair<const std::u32string, std::vector<std::size_t>> *> all;
        for (auto &group : byLetters)
            all.push_back(&group);
        return all;
    }();
    using Pair = std::pair<const std::string *, const std::string *>;
    std::vector<std::vector<Pair>> found(groups.size());
    threads.runInRanges(groups.size(), GroupsPerRange, [&](std::size_t first, std::size_t end) {
        for (std::size_t a = first; a < end; ++a)
            for (std::size_t b = a + 1; b < groups.size(); ++b)
                if (nearLetters(groups[a]->first, groups[b]->first))
                    for (const std::size_t x : groups[a]->second)
                        for (const std::size_t y : groups[b]->second)
                            if (nearForms(forms[x], forms[y]))
                                found[a].push_back(*names[x] < *names[y] ? Pair(names[x], names[y])
                                                                         : Pair(names[y], names[x]));
    });
    std::vector<Pair> pairs;
    for (const std::vector<Pair> &some : found)
        pairs.insert(pairs.end(), some.begin(), some.end());
    std::sort(pairs.begin(), pairs.end(), [](const Pair &p, const Pair &q) {
        return std::tie(*p.first, *p.second) < std::tie(*q.first, *q.second);
    });
    return pairs;
}

// A student as gathered from the files: the class and the name as
// compared, and the runs.
struct Gathered
{
    std::size_t classIndex = 0, nameIndex = 0;
    StudentRuns student;
    std::size_t runCount = 0; // of all its files
};

// The classes and names as compared, each once, and the students by them.
struct Gathering
{
    std::deque<std::string> classKeys, nameKeys; // where they stay put
    std::deque<Gathered> students;
};

struct PairHash
{
    std::size_t operator()(const std::pair<std::size_t, std::size_t> &key) const
    {
        return std::hash<std::size_t>()(key.first * 1'000'003 + key.second);
    }
};

// The place of `key` among `keys`, added if new.
template <class Keys, class Index>
std::size_t indexOf(std::string key, Keys &keys, Index &index)
{
    const auto found = index.find(key);
    if (found != index.end())
        return found->second;
    keys.push_back(std::move(key));
    return index.emplace(keys.back(), keys.size() - 1).first->second;
}

// "(без имени, «   .txt»)": a file of no name is a student of its own.
std::string namelessLabel(const StudentFile &file)
{
    return "(без имени, «" + file.fileName.substr(file.fileName.find_last_of("/\\") + 1) + "»)";
}

// The students of the summary's records, each with the runs of its files,
// in the order the files were read; a file's other names show its runs
// too. Only the files are gone through, one by one: the records are a
// million, and their places are known without reading them, so the runs
// are filled in side by side. The labels of files of no name go to `labels`.
Gathering gather(const Summary &summary, WorkerThreads &threads, std::deque<std::string> &labels)
{
    Gathering g;
    const auto recordsOf = [&](std::size_t f) {
        const std::size_t end = f + 1 < summary.files.size() ? summary.files[f + 1]->firstRecord : summary.records.size();
        return end - summary.files[f]->firstRecord;
    };
    std::unordered_map<std::string_view, std::size_t> classes, names;
    std::unordered_map<std::pair<std::size_t, std::size_t>, Gathered *, PairHash> byKey;
    byKey.reserve(summary.files.size()); // as many students at most: grown instead, it would be rehashed 20 times
    // Whose each file is, and where its runs go among the student's; and
    // the same for the files' other names.
    std::vector<Gathered *> studentOf(summary.files.size());
    std::vector<std::size_t> placeOf(summary.files.size());
    struct OtherName
    {
        std::size_t file;
        Gathered *student;
        std::size_t place;
    };
    std::vector<OtherName> otherNames;
    const std::string_view *className = nullptr;
    std::size_t classIndex = 0;
    const auto studentFor = [&](const StudentFile &file, std::string folded) {
        if (!className || *className != file.className) // the files of a class follow each other
            classIndex = indexOf(foldedName(*(className = &file.className)), g.classKeys, classes);
        if (folded.empty()) {
            const std::string &label = labels.emplace_back(namelessLabel(file));
            return &g.students.emplace_back(Gathered{
                classIndex, indexOf(foldedName(label), g.nameKeys, names), {label, {}, file.className}});
        }
        const std::size_t nameIndex = indexOf(std::move(folded), g.nameKeys, names);
        Gathered *&student = byKey[{classIndex, nameIndex}];
        if (!student)
            student = &g.students.emplace_back(Gathered{classIndex, nameIndex, {file.student(), {}, file.className}});
        return student;
    };
    // The names as compared are folded side by side, a batch of files at a time.
    std::vector<std::string> folded(std::min(FoldingBatch, summary.files.size()));
    for (std::size_t batch = 0; batch < summary.files.size(); batch += FoldingBatch) {
        const std::size_t count = std::min(FoldingBatch, summary.files.size() - batch);
        threads.runInRanges(count, FilesPerRange, [&](std::size_t first, std::size_t end) {
            for (std::size_t i = first; i < end; ++i)
                folded[i] = foldedName(summary.files[batch + i]->student());
        });
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t f = batch + i;
            const StudentFile &file = *summary.files[f];
            if (recordsOf(f) == 0)
                continue;
            Gathered *student = studentOf[f] = studentFor(file, std::move(folded[i]));
            placeOf[f] = student->runCount;
            student->runCount += recordsOf(f);
            for (const StudentFile *other = file.otherName; other; other = other->otherName) {
                Gathered *shown = studentFor(*other, foldedName(other->student()));
                auto &shownFiles = shown->student.shownUnderOtherName;
                if (!shownFiles)
                    shownFiles = std::make_unique<std::vector<const StudentFile *>>();
                shownFiles->push_back(&file);
                otherNames.push_back({f, shown, shown->runCount});
                shown->runCount += recordsOf(f);
            }
        }
    }
    threads.runInRanges(g.students.size(), StudentsPerRange, [&](std::size_t first, std::size_t end) {
        for (std::size_t s = first; s < end; ++s)
            g.students[s].student.runs.resize(g.students[s].runCount);
    });
    const auto fill = [&](std::size_t f, Gathered &student, std::size_t place) {
        auto record = summary.records.begin() + static_cast<std::ptrdiff_t>(summary.files[f]->firstRecord);
        for (std::size_t i = 0; i < recordsOf(f); ++i, ++record)
            student.student.runs[place + i] = &*record;
    };
    threads.runInRanges(summary.files.size(), FilesPerRange, [&](std::size_t first, std::size_t end) {
        for (std::size_t f = first; f < end; ++f)
            if (studentOf[f])
                fill(f, *studentOf[f], placeOf[f]);
    });
    for (const OtherName &other : otherNames)
        fill(other.file, *other.student, other.place);
    return g;
}

// The place of each key among them in Russian order.
template <class Keys>
std::vector<std::size_t> russianRanks(const Keys &keys)
{
    std::vector<RussianSortKey> sortKeys;
    sortKeys.reserve(keys.size());
    for (const std::string &key : keys)
        sortKeys.emplace_back(key);
    std::vector<std::size_t> order(keys.size()), ranks(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sortKeys[a] < sortKeys[b]; });
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        ranks[order[rank]] = rank;
    return ranks;
}

// By class, then by name, in Russian order.
std::vector<std::size_t> russianOrder(const Gathering &g)
{
    const std::vector<std::size_t> classRanks = russianRanks(g.classKeys), nameRanks = russianRanks(g.nameKeys);
    std::vector<std::pair<std::size_t, std::size_t>> keys;
    keys.reserve(g.students.size());
    for (const Gathered &student : g.students)
        keys.emplace_back(classRanks[student.classIndex], nameRanks[student.nameIndex]);
    std::vector<std::size_t> order(g.students.size());
    std::iota(order.begin(), order.end(), 0);
    // Files of no name in one class may share a label: they keep the order read.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

// The runs in the order written.
// Within a file records follow in the order written; across files the file
// written last holds the latest. The records of each file came one after
// another, so the first and the last share a file only when there is one.
void putInOrder(StudentRuns &student)
{
    if (&student.runs.front()->file() != &student.runs.back()->file())
        std::stable_sort(student.runs.begin(), student.runs.end(), [](const StudentRecord *a, const StudentRecord *b) {
            return a->file().written < b->file().written;
        });
}

} // namespace

ClassView classView(const Summary &summary)
{
    ClassView view;
    WorkerThreads threads(WorkerThreads::usefulCount());
    // The same name in two classes is two students.
    Gathering gathered = gather(summary, threads, view.labels);
    view.students.reserve(gathered.students.size());
    threads.runInRanges(gathered.students.size(), StudentsPerRange, [&](std::size_t first, std::size_t end) {
        for (std::size_t s = first; s < end; ++s)
            putInOrder(gathered.students[s].student);
    });
    // Near names within each class: two classes may well have an «Ульяна Е…»
    // each. They are sought once among the school's names, which repeat from
    // class to class, and kept where both names are in one class.
    std::vector<std::string_view> classNames;                                         // in order
    std::vector<std::vector<std::pair<std::size_t, std::string_view>>> classesOf(gathered.nameKeys.size()); // as first spelt there
    std::size_t classIndex = 0;
    for (const std::size_t s : russianOrder(gathered)) {
        Gathered &student = gathered.students[s];
        if (classNames.empty() || student.classIndex != classIndex)
            classNames.push_back(student.student.className);
        classIndex = student.classIndex;
        auto &classes = classesOf[student.nameIndex];
        if (classes.empty() || classes.back().first != classNames.size() - 1)
            classes.emplace_back(classNames.size() - 1, student.student.name);
        view.students.push_back(std::move(student.student));
    }
    std::vector<const std::string *> names;
    std::unordered_map<const std::string *, std::size_t> indexOfName;
    for (const std::string &key : gathered.nameKeys) {
        indexOfName.emplace(&key, names.size());
        names.push_back(&key);
    }
    std::vector<std::pair<std::size_t, MaybeSame>> found; // by the class's place
    for (const auto &[a, b] : nearNames(names, threads)) {
        const auto &inA = classesOf[indexOfName.at(a)], &inB = classesOf[indexOfName.at(b)];
        for (auto x = inA.begin(), y = inB.begin(); x != inA.end() && y != inB.end();)
            if (x->first < y->first)
                ++x;
            else if (y->first < x->first)
                ++y;
            else {
                found.push_back({x->first, {classNames[x->first], std::string(x->second), std::string(y->second)}});
                ++x, ++y;
            }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &p, const auto &q) { return p.first < q.first; });
    for (auto &[place, pair] : found)
        view.maybeSame.push_back(std::move(pair));
    return view;
}

bool mayBeOneStudent(std::string_view a, std::string_view b)
{
    const std::string x = foldedName(a), y = foldedName(b);
    const std::u32string xLetters = lettersOf(x), yLetters = lettersOf(y);
    return xLetters != yLetters && nearLetters(xLetters, yLetters) && nearForms(formsOf(x), formsOf(y));
}
