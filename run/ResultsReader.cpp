/*
 * Reads a results file back into records and a list of problems with their line numbers. Empty,
 * binary or UTF-8 input is turned away as a whole; other bytes are split into lines, converted to
 * UTF-8 and parsed. The parser keeps one position, m_next, which its methods move forward
 * together. A damaged record is reported once and dropped, and reading goes on at the next place
 * that looks like the start of a record.
 */
#include "ResultsReader.h"

#include "Cp1251.h"
#include "BuiltInTests.h"
#include "TestRun.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

using namespace ReportFormat;

constexpr std::size_t QuotedCharacters = 60; // of a line shown in a message

// Text has no NUL byte; a stray control byte, such as the old end-of-file
// mark 0x1A, only spoils its own line.
bool isBinary(std::string_view bytes)
{
    return bytes.find('\0') != std::string_view::npos;
}

// Empty lines are kept, as a record contains some. A final newline adds no line, so text with and
// without it splits alike; the parser is told separately which it was.
std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(cp1251ToUtf8(line));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The whole text must be a number that fits an int. from_chars would accept a minus sign, so that
// is refused here, even for "-0".
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view text)
{
    const std::string_view shown = firstCharacters(text, QuotedCharacters);
    return "«" + std::string(shown) + (shown.size() < text.size() ? "…" : "") + "»";
}

class Parser
{
public:
    Parser(std::vector<std::string> lines, bool endsWithNewline)
        : m_lines(std::move(lines)), m_endsWithNewline(endsWithNewline)
    {
    }

    ResultsFileContents parse()
    {
        // Each pass moves m_next forward, whether a record is read, broken off or skipped, so the
        // loop ends. The result is moved out at the end, so one parser serves one call.
        while (m_next < m_lines.size()) {
            if (!startsRecord(m_next)) {
                problem(m_next, "не начало записи: " + quoted(m_lines[m_next]));
                skipToNextRecord();
                continue;
            }
            readRecord();
        }
        if (m_result.records.empty() && m_result.problems.empty())
            m_result.problems.push_back({0, "в файле нет ни одной записи"});
        return std::move(m_result);
    }

private:
    // A record starts with its variant line, followed by the wrong count.
    bool startsRecord(std::size_t i) const
    {
        // The variant line may hold any text, so only the line after it can tell.
        return i + 1 < m_lines.size() && m_lines[i + 1].starts_with(WrongCountCaption);
    }

    // Messages count lines from 1; number 0 is left for problems of the whole file.
    void problem(std::size_t index, std::string text) { m_result.problems.push_back({int(index) + 1, text}); }

    void skipToNextRecord()
    {
        // The first step is unconditional, so the line just rejected is not looked at again.
        ++m_next;
        while (m_next < m_lines.size() && !startsRecord(m_next))
            ++m_next;
    }

    // The text after `caption` on line i, if the line starts with it.
    std::optional<std::string_view> after(std::size_t i, std::string_view caption) const
    {
        if (i >= m_lines.size() || !m_lines[i].starts_with(caption))
            return std::nullopt;
        return std::string_view(m_lines[i]).substr(caption.size());
    }

    bool expectLine(std::size_t i, std::string_view expected)
    {
        if (i < m_lines.size() && m_lines[i] == expected)
            return true;
        failAt(i, quoted(expected));
        return false;
    }

    // Reports the fault and also decides where reading resumes, so a caller only has to return. A
    // last line without its newline counts as cut off, whatever it holds.
    void failAt(std::size_t i, const std::string &expected)
    {
        const bool pastTheEnd = i >= m_lines.size();
        const bool lastLineCut = i + 1 == m_lines.size() && !m_endsWithNewline;
        if (pastTheEnd || lastLineCut)
            problem(i, "запись оборвана: файл кончился, а ожидалась строка " + expected);
        else
            problem(i, "ожидалась строка " + expected + ", а стоит " + quoted(m_lines[i]));
        m_next = i; // the line that broke off a record may begin the next one
        if (!startsRecord(m_next))
            skipToNextRecord();
    }

    void readRecord()
    {
        const std::size_t first = m_next;
        ReadRecord read{{m_lines[first], 0, 0, {}, {}}, int(first) + 1};
        const auto count = [&](std::size_t i, std::string_view caption, int &into) {
            const auto value = after(i, caption);
            const auto parsed = value ? number(*value) : std::nullopt;
            if (!parsed)
                failAt(i, quoted(std::string(caption) + "<число>"));
            else
                into = *parsed;
            return parsed.has_value();
        };
        // The first failure ends the chain, so a record yields one problem and m_next stays where
        // failAt put it.
        if (!count(first + 1, WrongCountCaption, read.record.wrongCount)
            || !count(first + 2, RightCountCaption, read.record.rightCount))
            return;
        const auto grade = after(first + 3, GradeCaption);
        if (!grade) {
            failAt(first + 3, quoted(std::string(GradeCaption) + "<оценка>"));
            return;
        }
        read.record.grade = std::string(*grade);
        if (!expectLine(first + 4, "") || !expectLine(first + 5, "") || !expectLine(first + 6, MarksCaption))
            return;

        // HeaderLines has to cover the seven lines read above, from first to first + 6, or the
        // marks would be sought in the wrong place.
        std::size_t i = first + HeaderLines;
        // The file does not state how many marks follow, so they are read until a line does not
        // fit. Each must carry the prefix of its own question, so a missing or swapped line ends
        // the list.
        for (int k = 1; k <= MaxQuestionCount && i < m_lines.size(); ++k, ++i) {
            const std::string prefix(QuestionOrdinals[k - 1].reportPrefix);
            if (m_lines[i] == prefix + std::string(RightMark))
                read.record.marks.push_back(true);
            else if (m_lines[i] == prefix + std::string(WrongMark))
                read.record.marks.push_back(false);
            else
                break;
        }
        const int n = read.record.questionCount();
        // The number of marks must be that of a built-in test. If the third mark is spoiled, n is
        // 2 and, unless a test has two questions, the message names the third question's line.
        if (!builtInTestWithQuestions(n)) {
            failAt(i, quoted(std::string(QuestionOrdinals[n].reportPrefix) + "+ или -"));
            return;
        }
        m_result.records.push_back(std::move(read));
        m_next = i;
    }

    std::vector<std::string> m_lines;
    bool m_endsWithNewline = true;
    std::size_t m_next = 0;
    ResultsFileContents m_result;
};

} // namespace

ResultsFileContents readResults(std::string_view bytes)
{
    // This check comes first because back() below needs at least one byte.
    if (bytes.empty())
        return {{}, {{0, "файл пуст"}}};
    if (isBinary(bytes))
        return {{}, {{0, "двоичные данные, а не файл результатов"}}};
    if (looksLikeUtf8(bytes)) // a one-byte code page is hardly ever valid UTF-8
        return {{}, {{0, "файл записан в UTF-8, а не в Windows-1251"}}};
    return Parser(splitLines(bytes), bytes.back() == '\n').parse();
}
