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


constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF"; // what Notepad may put before UTF-8 text
constexpr std::size_t ShortestLinesAverage = 16; // bytes a line of a record, "Первый вопрос: +" and its line break

// The file's lines, still in its own code page (only the texts a record or
// a message shows are converted), each with its number in the file, and the
// stretches of it that an interrupted write damaged.
struct Lines
{
    std::vector<std::string_view> text;
    std::vector<int> numbers; // 1-based, as a text editor counts them; none where no damage shifts them
    std::vector<ReadProblem> damage;
    bool lastEnded = true; // by a line break
};

// An interrupted write leaves NUL bytes where its lines should be, and a
// record written later often follows them on the same line. So a damaged
// stretch runs from the start of its line to the line's last NUL byte, and
// joins the stretch of the line before when nothing else was left of that;
// what follows it on the line is a line of its own. Text has no NUL byte; a
// stray control byte, such as the old end-of-file mark 0x1A, only spoils its
// own line.
Lines splitLines(std::string_view bytes)
{
    constexpr auto npos = std::string_view::npos;
    Lines lines;
    lines.text.reserve(bytes.size() / ShortestLinesAverage + 1);
    std::size_t nul = bytes.find('\0');
    std::size_t stretchStart = 0, stretchEnd = 0;
    bool joins = false; // the line before was nothing but damage
    bool numbered = false; // lines numbered one by one since damage may shift them
    int number = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++number) {
        const std::size_t newline = bytes.find('\n', pos);
        const std::size_t end = newline == npos ? bytes.size() : newline;
        std::size_t start = pos;
        if (nul < end) {
            if (!joins) {
                stretchStart = pos;
                lines.damage.push_back({number + 1, {}});
            }
            stretchEnd = bytes.rfind('\0', end - 1) + 1;
            lines.damage.back().text = "повреждённый участок, " + std::to_string(stretchEnd - stretchStart) + " байт";
            start = stretchEnd;
            nul = bytes.find('\0', end);
        }
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        joins = start != pos && line.empty();
        if (start != pos && !numbered) { // so far each line was its index + 1
            numbered = true;
            for (std::size_t i = 0; i < lines.text.size(); ++i)
                lines.numbers.push_back(int(i) + 1);
        }
        if (!joins) {
            lines.text.push_back(line);
            if (numbered)
                lines.numbers.push_back(number + 1);
            lines.lastEnded = newline != npos;
        }
        pos = newline == npos ? bytes.size() : newline + 1;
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
    std::array<std::string, MaxQuestionCount> questionLines; // each followed by its mark

    EncodedCaptions()
    {
        for (std::size_t k = 0; k < QuestionOrdinals.size(); ++k)
            questionLines[k] = utf8ToCp1251(QuestionOrdinals[k].reportPrefix);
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

class Parser
{
public:
    Parser(const Lines &lines, std::span<const int> questionCounts)
        : m_lines(lines.text), m_numbers(lines.numbers), m_endsWithNewline(lines.lastEnded),
          m_questionCounts(questionCounts)
    {
    }

    ResultsFileContents parse()
    {
        if (!m_questionCounts.empty())
            m_result.records.reserve(m_lines.size() / lineCount(std::ranges::min(m_questionCounts)) + 1);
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

    std::string quotedLine(std::size_t i) const { return quotedInMessage(cp1251ToUtf8(m_lines[i])); }

    // A line past the last is numbered as the one after it.
    int lineNumber(std::size_t i) const
    {
        if (m_numbers.empty()) // no damage: each line is its index + 1
            return int(i) + 1;
        return i < m_numbers.size() ? m_numbers[i] : m_numbers.back() + 1;
    }

    void problem(std::size_t index, std::string text) { m_result.problems.push_back({lineNumber(index), text}); }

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
        failAt(i, quotedInMessage(shown));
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
        ReadRecord read{{cp1251ToUtf8(m_lines[first]), 0, 0, {}, {}}, lineNumber(first), ++m_begun};
        const auto count = [&](std::size_t i, std::string_view encodedCaption, std::string_view caption, int &into) {
            const auto value = after(i, encodedCaption);
            const auto parsed = value ? number(*value) : std::nullopt;
            if (!parsed)
                failAt(i, quotedInMessage(std::string(caption) + "<число>"));
            else
                into = *parsed;
            return parsed.has_value();
        };
        if (!count(first + 1, m_captions.wrongCount, WrongCountCaption, read.record.wrongCount)
            || !count(first + 2, m_captions.rightCount, RightCountCaption, read.record.rightCount))
            return;
        const auto grade = after(first + 3, m_captions.grade);
        if (!grade) {
            failAt(first + 3, quotedInMessage(std::string(GradeCaption) + "<оценка>"));
            return;
        }
        read.record.grade = cp1251ToUtf8(*grade);
        if (!expectLine(first + 4, "", "") || !expectLine(first + 5, "", "")
            || !expectLine(first + 6, m_captions.marks, MarksCaption))
            return;

        std::size_t i = first + HeaderLines;
        read.record.marks.reserve(MaxQuestionCount);
        for (std::size_t k = 0; k < MaxQuestionCount && i < m_lines.size(); ++k, ++i) {
            const std::string_view line = m_lines[i], caption = m_captions.questionLines[k];
            const std::string_view mark = line.size() == caption.size() + 1 ? line.substr(caption.size()) : "";
            if ((mark != RightMark && mark != WrongMark) || !line.starts_with(caption))
                break;
            read.record.marks.push_back(mark == RightMark);
        }
        const int n = read.record.questionCount();
        if (std::find(m_questionCounts.begin(), m_questionCounts.end(), n) == m_questionCounts.end()) {
            failAt(i, quotedInMessage(std::string(QuestionOrdinals[n].reportPrefix) + "+ или -"));
            return;
        }
        m_result.records.push_back(std::move(read));
        m_next = i;
    }

    const EncodedCaptions &m_captions = encoded();
    const std::vector<std::string_view> &m_lines;
    const std::vector<int> &m_numbers;
    bool m_endsWithNewline = true;
    std::span<const int> m_questionCounts;
    std::size_t m_next = 0;
    int m_begun = 0; // records begun, whole or not
    ResultsFileContents m_result;
};

} // namespace

std::string quotedInMessage(std::string_view utf8)
{
    const std::string_view shown = firstCharacters(utf8, QuotedCharacters);
    return "«" + std::string(shown) + (shown.size() < utf8.size() ? "…" : "") + "»";
}

// A file saved again as UTF-8 (as Windows Notepad does) is read converted
// back; one with NUL bytes keeps every whole record around the damage.
ResultsFileContents readResults(std::string_view bytes, std::span<const int> questionCounts)
{
    if (bytes.empty())
        return {{}, {{0, "файл пуст"}}};
    std::string converted;
    const bool utf8 = looksLikeUtf8(bytes); // a one-byte code page is hardly ever valid UTF-8
    if (utf8) {
        if (bytes.starts_with(Utf8Bom))
            bytes.remove_prefix(Utf8Bom.size());
        converted = utf8ToCp1251(bytes);
        bytes = converted;
    }
    const Lines lines = splitLines(bytes);
    ResultsFileContents contents = Parser(lines, questionCounts).parse();
    if (contents.records.empty() && !lines.damage.empty())
        return {{}, {{0, "двоичные данные, а не файл результатов"}}};
    if (!lines.damage.empty()) {
        // In the order of their lines, the damage before what it broke.
        std::vector<ReadProblem> &problems = contents.problems;
        problems.insert(problems.begin(), lines.damage.begin(), lines.damage.end());
        std::inplace_merge(problems.begin(), problems.begin() + std::ptrdiff_t(lines.damage.size()), problems.end(),
                           [](const ReadProblem &a, const ReadProblem &b) { return a.line < b.line; });
    }
    if (utf8)
        contents.problems.insert(contents.problems.begin(),
                                 {0, "файл записан в UTF-8, а не в Windows-1251: прочитан с переводом"});
    return contents;
}
