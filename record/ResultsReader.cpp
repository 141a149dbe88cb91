#include "record/ResultsReader.h"

#include "text/Cp1251.h"
#include "text/Utf8.h"
#include "content/TestDefinition.h"
#include "record/ResultRecord.h"

#include <algorithm>
#include <array>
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

// The lines stay in the file's own code page: only the texts a record or a
// message shows are converted.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The captions as the file spells them.
struct EncodedCaptions
{
    std::string wrongCount = utf8ToCp1251(WrongCountCaption);
    std::string rightCount = utf8ToCp1251(RightCountCaption);
    std::string grade = utf8ToCp1251(GradeCaption);
    std::string marks = utf8ToCp1251(MarksCaption);
    std::array<std::string, MaxQuestionCount> rightLines, wrongLines;

    EncodedCaptions()
    {
        for (std::size_t k = 0; k < QuestionOrdinals.size(); ++k) {
            const std::string prefix = utf8ToCp1251(QuestionOrdinals[k].reportPrefix);
            rightLines[k] = prefix + std::string(RightMark);
            wrongLines[k] = prefix + std::string(WrongMark);
        }
    }
};

const EncodedCaptions &encoded()
{
    static const EncodedCaptions captions;
    return captions;
}

std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '-')
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view utf8)
{
    const std::string_view shown = firstCharacters(utf8, QuotedCharacters);
    return "«" + std::string(shown) + (shown.size() < utf8.size() ? "…" : "") + "»";
}

class Parser
{
public:
    Parser(std::vector<std::string_view> lines, bool endsWithNewline, std::span<const int> questionCounts)
        : m_lines(std::move(lines)), m_endsWithNewline(endsWithNewline), m_questionCounts(questionCounts)
    {
    }

    ResultsFileContents parse()
    {
        while (m_next < m_lines.size()) {
            if (!startsRecord(m_next)) {
                problem(m_next, "не начало записи: " + quotedLine(m_next));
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
        return i + 1 < m_lines.size() && m_lines[i + 1].starts_with(m_captions.wrongCount);
    }

    std::string quotedLine(std::size_t i) const { return quoted(cp1251ToUtf8(m_lines[i])); }

    void problem(std::size_t index, std::string text) { m_result.problems.push_back({int(index) + 1, text}); }

    void skipToNextRecord()
    {
        ++m_next;
        while (m_next < m_lines.size() && !startsRecord(m_next))
            ++m_next;
    }

    // The bytes after `encodedCaption` on line i, if the line starts with it.
    std::optional<std::string_view> after(std::size_t i, std::string_view encodedCaption) const
    {
        if (i >= m_lines.size() || !m_lines[i].starts_with(encodedCaption))
            return std::nullopt;
        return m_lines[i].substr(encodedCaption.size());
    }

    bool expectLine(std::size_t i, std::string_view encoded, std::string_view shown)
    {
        if (i < m_lines.size() && m_lines[i] == encoded)
            return true;
        failAt(i, quoted(shown));
        return false;
    }

    void failAt(std::size_t i, const std::string &expected)
    {
        const bool pastTheEnd = i >= m_lines.size();
        const bool lastLineCut = i + 1 == m_lines.size() && !m_endsWithNewline;
        if (pastTheEnd || lastLineCut)
            problem(i, "запись оборвана: файл кончился, а ожидалась строка " + expected);
        else
            problem(i, "ожидалась строка " + expected + ", а стоит " + quotedLine(i));
        m_next = i; // the line that broke off a record may begin the next one
        if (!startsRecord(m_next))
            skipToNextRecord();
    }

    void readRecord()
    {
        const std::size_t first = m_next;
        ReadRecord read{{cp1251ToUtf8(m_lines[first]), 0, 0, {}, {}}, int(first) + 1};
        const auto count = [&](std::size_t i, std::string_view encodedCaption, std::string_view caption, int &into) {
            const auto value = after(i, encodedCaption);
            const auto parsed = value ? number(*value) : std::nullopt;
            if (!parsed)
                failAt(i, quoted(std::string(caption) + "<число>"));
            else
                into = *parsed;
            return parsed.has_value();
        };
        if (!count(first + 1, m_captions.wrongCount, WrongCountCaption, read.record.wrongCount)
            || !count(first + 2, m_captions.rightCount, RightCountCaption, read.record.rightCount))
            return;
        const auto grade = after(first + 3, m_captions.grade);
        if (!grade) {
            failAt(first + 3, quoted(std::string(GradeCaption) + "<оценка>"));
            return;
        }
        read.record.grade = cp1251ToUtf8(*grade);
        if (!expectLine(first + 4, "", "") || !expectLine(first + 5, "", "")
            || !expectLine(first + 6, m_captions.marks, MarksCaption))
            return;

        std::size_t i = first + HeaderLines;
        for (std::size_t k = 0; k < MaxQuestionCount && i < m_lines.size(); ++k, ++i) {
            if (m_lines[i] == m_captions.rightLines[k])
                read.record.marks.push_back(true);
            else if (m_lines[i] == m_captions.wrongLines[k])
                read.record.marks.push_back(false);
            else
                break;
        }
        const int n = read.record.questionCount();
        if (std::find(m_questionCounts.begin(), m_questionCounts.end(), n) == m_questionCounts.end()) {
            failAt(i, quoted(std::string(QuestionOrdinals[n].reportPrefix) + "+ или -"));
            return;
        }
        m_result.records.push_back(std::move(read));
        m_next = i;
    }

    const EncodedCaptions &m_captions = encoded();
    std::vector<std::string_view> m_lines;
    bool m_endsWithNewline = true;
    std::span<const int> m_questionCounts;
    std::size_t m_next = 0;
    ResultsFileContents m_result;
};

} // namespace

ResultsFileContents readResults(std::string_view bytes, std::span<const int> questionCounts)
{
    if (bytes.empty())
        return {{}, {{0, "файл пуст"}}};
    if (isBinary(bytes))
        return {{}, {{0, "двоичные данные, а не файл результатов"}}};
    if (looksLikeUtf8(bytes)) // a one-byte code page is hardly ever valid UTF-8
        return {{}, {{0, "файл записан в UTF-8, а не в Windows-1251"}}};
    return Parser(splitLines(bytes), bytes.back() == '\n', questionCounts).parse();
}
