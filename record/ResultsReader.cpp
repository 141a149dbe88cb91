#include "record/ResultsReader.h"

#include "text/Cp1251.h"
#include "text/Utf8.h"
#include "content/TestDefinition.h"
#include "record/ResultRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>

namespace {

using namespace RecordLayout;


constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF"; // what Notepad may put before UTF-8 text

// A line of the file, still in its own code page (only the texts a record
// or a message shows are converted), with its number in the file.
struct Line
{
    std::string_view text;
    int number = 0;     // 1-based, as a text editor counts them
    bool ended = true;  // by a line break
};

// The problems of one kind kept for a file: the first MostProblemsNamed,
// and how many there were. A damaged or hostile file may have millions.
struct KeptProblems
{
    std::vector<ReadProblem> kept;
    std::size_t count = 0;

    void add(ReadProblem problem)
    {
        if (++count <= MostProblemsNamed)
            kept.push_back(std::move(problem));
    }
};

// The file's lines one by one, and the stretches of it that an interrupted
// write damaged. An interrupted write leaves NUL bytes where its lines
// should be, and a record written later often follows them on the same
// line. So a damaged stretch runs from the start of its line to the line's
// last NUL byte, and joins the stretch of the line before when nothing else
// was left of that; what follows it on the line is a line of its own. Text
// has no NUL byte; a stray control byte, such as the old end-of-file mark
// 0x1A, only spoils its own line.
class LineSplitter
{
public:
    explicit LineSplitter(std::string_view bytes) : m_bytes(bytes), m_nul(bytes.find('\0')) {}

    // The next line, or none at the end of the file.
    std::optional<Line> next()
    {
        constexpr auto npos = std::string_view::npos;
        while (m_pos < m_bytes.size()) {
            const std::size_t pos = m_pos, newline = m_bytes.find('\n', pos);
            const std::size_t end = newline == npos ? m_bytes.size() : newline;
            const int number = ++m_number;
            m_pos = newline == npos ? m_bytes.size() : newline + 1;
            std::size_t start = pos;
            if (m_nul < end) {
                if (!m_joins) {
                    m_stretchStart = pos;
                    damage.add({number, {}});
                }
                const std::size_t stretchEnd = m_bytes.rfind('\0', end - 1) + 1;
                if (damage.count <= MostProblemsNamed)
                    damage.kept.back().text =
                        "повреждённый участок, " + std::to_string(stretchEnd - m_stretchStart) + " байт";
                start = stretchEnd;
                m_nul = m_bytes.find('\0', end);
            }
            std::string_view line = m_bytes.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            m_joins = start != pos && line.empty(); // nothing but damage: the next damage joins it
            if (!m_joins)
                return Line{line, number, newline != npos};
        }
        return std::nullopt;
    }

    KeptProblems damage;

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_nul;
    std::size_t m_stretchStart = 0;
    bool m_joins = false; // the line before was nothing but damage
    int m_number = 0;
};

// The lines the parser may still look at, split as it asks for them and
// forgotten once it has passed them: a record's lines at most, however
// long the file, so that a file of newlines costs no more than its bytes.
class Lines
{
public:
    explicit Lines(std::string_view bytes) : m_splitter(bytes) {}

    // Whether the file has line i (0-based, counting the lines kept apart).
    bool has(std::size_t i)
    {
        while (m_first + m_count <= i) {
            std::optional<Line> line = m_splitter.next();
            if (!line)
                return false;
            m_lastNumber = line->number;
            m_window[(m_first + m_count++) % Room] = *line;
        }
        return true;
    }

    const Line &operator[](std::size_t i) const { return m_window[i % Room]; }

    // The number of line i, or for a line past the last that of the one after it.
    int number(std::size_t i) { return has(i) ? (*this)[i].number : m_lastNumber + 1; }

    void forgetBefore(std::size_t i)
    {
        const std::size_t forgotten = std::min(i - std::min(i, m_first), m_count);
        m_first += forgotten;
        m_count -= forgotten;
    }

    KeptProblems &damage() { return m_splitter.damage; }

private:
    // The parser looks ahead from the line it is at by a record's lines and
    // the one after, at most.
    static constexpr std::size_t Room = 256;
    static_assert(Room > OwnTestLines + RecordLayout::lineCount(MaxOwnQuestionCount) + 1);

    LineSplitter m_splitter;
    std::array<Line, Room> m_window{}; // lines m_first on, m_count of them
    std::size_t m_first = 0, m_count = 0;
    int m_lastNumber = 0;
};

// The captions as the file spells them.
struct EncodedCaptions
{
    std::string wrongCount = utf8ToCp1251(WrongCountCaption);
    std::string rightCount = utf8ToCp1251(RightCountCaption);
    std::string grade = utf8ToCp1251(GradeCaption);
    std::string marks = utf8ToCp1251(MarksCaption);
    std::string testTitle = utf8ToCp1251(TestTitleCaption);
    std::string fingerprint = utf8ToCp1251(FingerprintCaption);
    std::array<std::string, MaxQuestionCount> questionLines; // each followed by its mark
    std::array<std::string, MaxOwnQuestionCount> ownQuestionLines; // an own test's, likewise

    EncodedCaptions()
    {
        for (std::size_t k = 0; k < QuestionOrdinals.size(); ++k)
            questionLines[k] = utf8ToCp1251(QuestionOrdinals[k].recordPrefix);
        for (std::size_t k = 0; k < ownQuestionLines.size(); ++k)
            ownQuestionLines[k] = utf8ToCp1251(ownQuestionPrefix(static_cast<int>(k + 1)));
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

bool isFingerprint(std::string_view text)
{
    return text.size() == 16
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

class Parser
{
public:
    Parser(Lines &lines, std::span<const int> questionCounts) : m_lines(lines), m_questionCounts(questionCounts) {}

    // The records, and the problems of the lines with how many there were.
    std::pair<std::vector<ReadRecord>, KeptProblems> parse()
    {
        while (m_lines.has(m_next)) {
            m_lines.forgetBefore(m_next);
            if (!startsRecord(m_next)) {
                problem(m_next, "не начало записи: " + quotedLine(m_next));
                skipToNextRecord();
                continue;
            }
            readRecord();
        }
        return {std::move(m_records), std::move(m_problems)};
    }

    int recordsBegun() const { return m_begun; }

private:
    // A record starts with its variant line, followed by the wrong count;
    // an own test's, with its title line, followed by the fingerprint.
    bool startsRecord(std::size_t i) { return startsOwnRecord(i) || startsWith(i + 1, m_captions.wrongCount); }
    bool startsOwnRecord(std::size_t i)
    {
        return startsWith(i, m_captions.testTitle) && startsWith(i + 1, m_captions.fingerprint);
    }
    bool startsWith(std::size_t i, std::string_view encodedCaption)
    {
        return m_lines.has(i) && m_lines[i].text.starts_with(encodedCaption);
    }

    std::string quotedLine(std::size_t i) const { return quotedInMessage(cp1251ToUtf8(m_lines[i].text)); }

    void problem(std::size_t index, std::string text) { m_problems.add({m_lines.number(index), std::move(text)}); }

    void skipToNextRecord()
    {
        ++m_next;
        while (m_lines.has(m_next) && !startsRecord(m_next))
            m_lines.forgetBefore(++m_next);
    }

    // The bytes after `encodedCaption` on line i, if the line starts with it.
    std::optional<std::string_view> after(std::size_t i, std::string_view encodedCaption)
    {
        if (!m_lines.has(i) || !m_lines[i].text.starts_with(encodedCaption))
            return std::nullopt;
        return m_lines[i].text.substr(encodedCaption.size());
    }

    bool expectLine(std::size_t i, std::string_view encoded, std::string_view shown)
    {
        if (m_lines.has(i) && m_lines[i].text == encoded)
            return true;
        failAt(i, quotedInMessage(shown));
        return false;
    }

    void failAt(std::size_t i, const std::string &expected)
    {
        const bool pastTheEnd = !m_lines.has(i);
        const bool lastLineCut = !pastTheEnd && !m_lines[i].ended && !m_lines.has(i + 1);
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
        const std::size_t start = m_next;
        ReadRecord read{{}, m_lines[start].number, ++m_begun};
        const bool own = startsOwnRecord(start);
        if (own) {
            read.record.testTitle = cp1251ToUtf8(m_lines[start].text.substr(m_captions.testTitle.size()));
            const std::string_view fingerprint = m_lines[start + 1].text.substr(m_captions.fingerprint.size());
            if (!isFingerprint(fingerprint)) {
                failAt(start + 1, quotedInMessage(std::string(FingerprintCaption) + "<16 шестнадцатеричных цифр>"));
                return;
            }
            read.record.testFingerprint = fingerprint;
        }
        const std::size_t first = start + (own ? OwnTestLines : 0);
        if (!m_lines.has(first)) {
            failAt(first, "с названием варианта");
            return;
        }
        read.record.variantName = cp1251ToUtf8(m_lines[first].text);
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

        const std::span<const std::string> captions =
            own ? std::span<const std::string>(m_captions.ownQuestionLines) : m_captions.questionLines;
        std::size_t i = first + HeaderLines;
        read.record.marks.reserve(captions.size());
        for (std::size_t k = 0; k < captions.size() && m_lines.has(i); ++k, ++i) {
            const std::string_view line = m_lines[i].text, caption = captions[k];
            const std::string_view mark = line.size() == caption.size() + 1 ? line.substr(caption.size()) : "";
            if ((mark != RightMark && mark != WrongMark) || !line.starts_with(caption))
                break;
            read.record.marks.push_back(mark == RightMark);
        }
        const int n = read.record.questionCount();
        if (own ? !ownRecordEnds(read.record, i) : !builtInRecordEnds(n)) {
            const std::string next = own ? ownQuestionPrefix(n + 1) : std::string(QuestionOrdinals[n].recordPrefix);
            failAt(i, quotedInMessage(next + "+ или -"));
            return;
        }
        m_records.push_back(std::move(read));
        m_next = i;
    }

    // A built-in test's record has as many question lines as one of the tests.
    bool builtInRecordEnds(int n) const
    {
        return std::find(m_questionCounts.begin(), m_questionCounts.end(), n) != m_questionCounts.end();
    }

    // An own test's record has any number of question lines from one on,
    // which its file alone knows. So one that the file's end cut short of
    // what its counts add up to is taken for cut; one that the counts
    // disagree with elsewhere is kept, for the teacher's tools to show as
    // disagreeing with itself, as a built-in one whose counts were edited.
    bool ownRecordEnds(const ResultRecord &record, std::size_t next)
    {
        const int n = record.questionCount();
        const bool fileEnds = !m_lines.has(next) || (!m_lines[next].ended && !m_lines.has(next + 1));
        const long long counted = static_cast<long long>(record.wrongCount) + record.rightCount;
        return n > 0 && !(fileEnds && n < counted && n < MaxOwnQuestionCount);
    }

    const EncodedCaptions &m_captions = encoded();
    Lines &m_lines;
    std::span<const int> m_questionCounts;
    std::size_t m_next = 0;
    int m_begun = 0; // records begun, whole or not
    std::vector<ReadRecord> m_records;
    KeptProblems m_problems;
};

} // namespace

std::string quotedInMessage(std::string_view utf8)
{
    const std::string_view shown = firstCharacters(utf8, QuotedCharacters);
    return "«" + std::string(shown) + (shown.size() < utf8.size() ? "…" : "") + "»";
}

// A file saved again as UTF-8 (as Windows Notepad does) is read converted
// back; one with NUL bytes keeps every whole record around the damage. A
// file in which no record even begins is no results file: none of its
// lines is quoted, in case it is some private file.
ResultsFileContents readResults(std::string_view bytes, std::span<const int> questionCounts)
{
    if (bytes.empty())
        return {{}, {{0, "файл пуст"}}, false};
    std::string converted;
    const bool utf8 = looksLikeUtf8(bytes); // a one-byte code page is hardly ever valid UTF-8
    if (utf8) {
        if (bytes.starts_with(Utf8Bom))
            bytes.remove_prefix(Utf8Bom.size());
        converted = utf8ToCp1251(bytes);
        bytes = converted;
    }
    Lines lines(bytes);
    Parser parser(lines, questionCounts);
    auto [records, lineProblems] = parser.parse();
    const KeptProblems &damage = lines.damage();
    if (records.empty() && damage.count > 0)
        return {{}, {{0, "двоичные данные, а не файл результатов"}}, false};
    if (records.empty() && parser.recordsBegun() == 0)
        return {{}, {{0, "ни одной записи: это не файл результатов"}}, false};
    // In the order of their lines, the damage before what it broke.
    ResultsFileContents contents{std::move(records), {}};
    std::vector<ReadProblem> &problems = contents.problems;
    if (utf8)
        problems.push_back({0, "файл записан в UTF-8, а не в Windows-1251: прочитан с переводом"});
    std::merge(damage.kept.begin(), damage.kept.end(), lineProblems.kept.begin(), lineProblems.kept.end(),
               std::back_inserter(problems), [](const ReadProblem &a, const ReadProblem &b) { return a.line < b.line; });
    const std::size_t lineProblemCount = damage.count + lineProblems.count;
    if (lineProblemCount > MostProblemsNamed) {
        problems.resize(problems.size() - (damage.kept.size() + lineProblems.kept.size() - MostProblemsNamed));
        problems.push_back({0, "названы первые " + std::to_string(MostProblemsNamed)
                                   + " мест, которые не прочитать; не названо ещё: "
                                   + std::to_string(lineProblemCount - MostProblemsNamed)});
    }
    return contents;
}
