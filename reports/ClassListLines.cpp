/*
 * Puts the result of a class list check into Russian words. The heading joins a title with three
 * counts, and classListLines flattens the check's lists into rows, which classListLineText and
 * classListWhat format with and without the name. Nothing is kept between calls, but a row may
 * point to a test, so the test must outlive it.
 */
#include "reports/ClassListLines.h"

#include "reports/Wording.h"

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
    // Two passes over the same list, so that disagreeing records of all tests stand before the
    // first missing one.
    for (const MissingTest &m : check.missing)
        for (const NotAgreeing &n : m.notAgreeing)
            lines.push_back({"запись не сходится", n.name, m.test,
                             std::string(m.test->name) + ", " + attemptPlace(*n.record) + ": в журнале «не учтена»"});
    for (const MissingTest &m : check.missing)
        for (const std::string &name : m.names)
            lines.push_back({"нет записи " + std::string(m.test->name), name, m.test});
    for (const std::string &test : check.unknownTests)
        lines.push_back({"нет записей теста", test});
    for (const std::string &name : check.offList) {
        ClassListLine line{"нет в списке", name};
        // Two likely matches share one note: the first opens it, the second adds «, или», and the
        // ending comes once, as in: возможно, это «А», или «Б» из списка.
        for (const auto &[off, listed] : check.maybeSame)
            if (off == name)
                line.note += (line.note.empty() ? "возможно, это «" : ", или «") + listed + "»";
        if (!line.note.empty())
            line.note += " из списка";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string classListLineText(const ClassListLine &line)
{
    return line.what + ": " + line.name + (line.note.empty() ? "" : " — " + line.note);
}

std::string classListWhat(const ClassListLine &line)
{
    return line.note.empty() ? line.what : line.what + " — " + line.note;
}
