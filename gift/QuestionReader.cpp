/*
 * Turns one question's lines into a TeacherQuestion, or adds problems to the caller's list and
 * returns nothing. readQuestion marks the characters; read takes off the heading and the format,
 * finds the one pair of braces and makes the prompt from the text around it; readOptions then
 * tells the kind of question by what the braces hold and fills in the options, which answersOf
 * splits. Broken structure ends the reading at once, while unencodable characters and faulty
 * options are gathered, so that one pass reports them together.
 */
#include "gift/QuestionReader.h"

#include "gift/RussianCount.h"

#include <algorithm>
#include <array>

namespace {

using Iterator = MarkedSpan::iterator;

// Gives `end` back when there is no unescaped `c`, so callers compare the result with the same
// `end` they passed in.
Iterator findMark(Iterator from, Iterator end, char32_t c)
{
    return std::find_if(from, end, [c](const MarkedChar &m) { return isMark(m, c); });
}

bool startsWith(MarkedSpan text, std::u32string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (text[i].escaped || text[i].c != word[i])
            return false;
    return true;
}

MarkedSpan between(Iterator from, Iterator to)
{
    return {from, to};
}

TestProblem refused(const MarkedChar &where, std::string_view kind)
{
    return problemAt(where, "вопросы вида «" + std::string(kind) +
                                "» не поддерживаются: годятся вопросы с одним верным ответом из нескольких, "
                                "с пропущенным словом и «верно или неверно»");
}

// The text with its "[plain]", "[html]", "[markdown]" or "[moodle]" taken
// off: the program shows every text as it is written.
MarkedSpan withoutFormat(MarkedSpan text)
{
    constexpr std::array<std::u32string_view, 4> Formats{U"[plain]", U"[html]", U"[markdown]", U"[moodle]"};
    for (std::u32string_view format : Formats)
        if (startsWith(text, format))
            return text.subspan(format.size());
    return text;
}

// An answer of the block: its mark ('=' or '~') and its text up to its
// feedback ("#..."), which the program does not show.
struct Answer
{
    // Points into the question's characters, not at a copy: problems take their place from it, and
    // readOptions looks at the character before it.
    const MarkedChar *mark = nullptr;
    MarkedSpan text;
};

// The true-or-false answer the block holds: 1 for true, 2 for false, 0 for none.
int truthPosition(MarkedSpan block)
{
    // The feedback is cut off first, so "{T#нет#да}" is still the answer T.
    const MarkedSpan word = trimmed(between(block.begin(), findMark(block.begin(), block.end(), U'#')));
    const std::string written = utf8Of(word);
    if (std::any_of(word.begin(), word.end(), [](const MarkedChar &m) { return m.escaped; }))
        return 0;
    if (written == "T" || written == "TRUE")
        return 1;
    if (written == "F" || written == "FALSE")
        return 2;
    return 0;
}

// Whether the block, up to its feedback, is a true-or-false answer written
// otherwise: in small letters ("{true}") or with a Cyrillic lookalike ("{Т}").
bool looksLikeTruth(MarkedSpan block)
{
    const MarkedSpan word = trimmed(between(block.begin(), findMark(block.begin(), block.end(), U'#')));
    std::string latin;
    for (const MarkedChar &m : word) {
        // Cyrillic letters that look like T, E and A become the Latin ones, so "{Т}" and "{true}"
        // both reach the comparison below. Another letter outside ASCII means the block is no such
        // answer.
        const char32_t c = m.c == U'Т' || m.c == U'т' ? U'T' : m.c == U'Е' || m.c == U'е' ? U'E' : m.c == U'А' || m.c == U'а' ? U'A' : m.c;
        if (m.escaped || c > 0x7F)
            return false;
        latin += static_cast<char>(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
    }
    return latin == "T" || latin == "TRUE" || latin == "F" || latin == "FALSE";
}

// The length of the weight "%number%" the text starts with ("%50%",
// "%-25%", "%33.3%"), 0 when none.
std::size_t weightLength(MarkedSpan text)
{
    const auto isDigit = [](const MarkedChar &m) { return !m.escaped && m.c >= U'0' && m.c <= U'9'; };
    if (text.empty() || !isMark(text.front(), U'%'))
        return 0;
    auto it = text.begin() + 1;
    if (it != text.end() && isMark(*it, U'-'))
        ++it;
    const auto digits = it;
    it = std::find_if_not(it, text.end(), isDigit);
    // At least one digit is required here and again after a point, so "%%" and "%5.%" are no
    // weights and stay part of the text.
    if (it == digits)
        return 0;
    if (it != text.end() && isMark(*it, U'.')) {
        const auto fraction = ++it;
        it = std::find_if_not(it, text.end(), isDigit);
        if (it == fraction)
            return 0;
    }
    // The closing "%" is counted too: "%50%" gives 4 and "%-25%" gives 5.
    return it != text.end() && isMark(*it, U'%') ? static_cast<std::size_t>(it - text.begin()) + 1 : 0;
}

class QuestionReader
{
public:
    QuestionReader(MarkedSpan text, std::vector<TestProblem> &problems) : m_text(text), m_problems(problems) {}

    std::optional<TeacherQuestion> read();

private:
    bool readOptions(MarkedSpan block, const MarkedChar &opening, TeacherQuestion &question);
    std::vector<Answer> answersOf(MarkedSpan block);
    // Returns false so that a bool method can add its problem and leave in one statement.
    bool fail(TestProblem problem)
    {
        m_problems.push_back(std::move(problem));
        return false;
    }

    MarkedSpan m_text;
    std::vector<TestProblem> &m_problems;
    // The caller's list may already hold problems of earlier questions, so this question is judged
    // by growth, not by emptiness. The field must stay below m_problems, since members are
    // initialised in the order they are declared.
    std::size_t m_problemsBefore = m_problems.size();
};

std::optional<TeacherQuestion> QuestionReader::read()
{
    TeacherQuestion question;
    MarkedSpan rest = trimmed(m_text);
    // The caller must pass at least one character that is no blank: front() of an empty span is
    // undefined.
    question.line = rest.front().line;
    if (startsWith(rest, U"::")) {
        const auto afterOpening = rest.begin() + 2;
        auto closing = afterOpening;
        // Stops at the first of two adjacent unescaped colons. A single one belongs to the
        // heading, so "::Тема 1: сила::" is read whole.
        while (closing != rest.end() && !(isMark(*closing, U':') && closing + 1 != rest.end() && isMark(closing[1], U':')))
            ++closing;
        if (closing == rest.end()) {
            fail(problemAt(rest.front(), "у названия вопроса нет закрывающих «::»"));
            return std::nullopt;
        }
        const MarkedSpan heading = trimmed(between(afterOpening, closing));
        checkCp1251(heading, m_problems);
        question.heading = utf8Of(heading);
        rest = trimmed(between(closing + 2, rest.end()));
    }
    rest = trimmed(withoutFormat(rest));

    const auto opening = findMark(rest.begin(), rest.end(), U'{');
    if (opening == rest.end()) {
        // After a heading or a format nothing may be left to point at, so the place falls back to
        // the question's first character.
        fail(refused(rest.empty() ? m_text.front() : rest.front(), "описание (текст без ответов)"));
        return std::nullopt;
    }
    // The search begins after the opening brace, so a "}" earlier in the prompt is not taken for
    // the end of the answers.
    const auto closing = findMark(opening + 1, rest.end(), U'}');
    if (closing == rest.end()) {
        fail(problemAt(*opening, "у ответов нет закрывающей «}»"));
        return std::nullopt;
    }
    if (const auto nested = findMark(opening + 1, closing, U'{'); nested != closing) {
        fail(problemAt(*nested, "лишняя «{» внутри ответов; чтобы написать её в тексте, поставьте «\\{»"));
        return std::nullopt;
    }
    if (const auto second = findMark(closing + 1, rest.end(), U'{'); second != rest.end()) {
        fail(problemAt(*second, "у вопроса второй список ответов; у вопроса может быть только один"));
        return std::nullopt;
    }

    // The missing word: the answers stand inside the sentence, which shows a blank there.
    const MarkedSpan before = between(rest.begin(), opening);
    const MarkedSpan after = between(closing + 1, rest.end());
    checkCp1251(before, m_problems);
    checkCp1251(after, m_problems);
    // The blanks around the braces are kept here: "Вода {=кипит ~горит} при 100" becomes "Вода
    // _____ при 100". Without text after the braces the prompt is trimmed instead.
    if (hasText(after))
        question.prompt = utf8Of(before) + std::string(MissingWordBlank) + utf8Of(after);
    else if (hasText(before))
        question.prompt = utf8Of(trimmed(before));
    else {
        fail(problemAt(*opening, "у вопроса нет текста"));
        return std::nullopt;
    }

    // readOptions counts just the problems it adds itself; the second test also rejects a question
    // whose heading or prompt had a character Windows-1251 lacks.
    if (!readOptions(between(opening + 1, closing), *opening, question) || m_problems.size() != m_problemsBefore)
        return std::nullopt;
    return question;
}

std::vector<Answer> QuestionReader::answersOf(MarkedSpan block)
{
    std::vector<Answer> answers;
    const auto isAnswerMark = [](const MarkedChar &m) { return isMark(m, U'=') || isMark(m, U'~'); };
    auto from = std::find_if(block.begin(), block.end(), isAnswerMark);
    // Without any answer mark `from` is the end, so the whole block counts as stray text. For a
    // block that isn't blank, an empty result therefore means a problem was already added.
    if (hasText(between(block.begin(), from))) {
        fail(problemAt(trimmed(between(block.begin(), from)).front(),
                       "ответ должен начинаться с «=» (верный) или «~» (неверный)"));
        return {};
    }
    while (from != block.end()) {
        const auto next = std::find_if(from + 1, block.end(), isAnswerMark);
        const auto feedback = findMark(from + 1, next, U'#');
        MarkedSpan text = trimmed(between(from + 1, feedback));
        // An empty feedback after a blank keeps the blanks before it: the one
        // way to end an option with a blank. Glued to the text ("C#") it is
        // most likely meant as part of the answer, which it would silently leave.
        if (feedback != next && !hasText(between(feedback + 1, next)) && !text.empty()) {
            // The text isn't empty, so there is a character before the "#". The problem doesn't
            // stop the loop, and the answers after it are still read.
            if (!isBlank(feedback[-1]))
                fail(problemAt(*feedback, "«#» в конце ответа «" + utf8Of(text) +
                                              "» начинает отзыв и в ответ не входит; чтобы написать «#» в ответе, поставьте «\\#»"));
            text = {text.begin(), feedback};
        }
        answers.push_back({&*from, text});
        from = next;
    }
    return answers;
}

bool QuestionReader::readOptions(MarkedSpan block, const MarkedChar &opening, TeacherQuestion &question)
{
    const MarkedSpan content = trimmed(block);
    // Must come before the test for a single "#", which "####" would also pass and be refused as a
    // numeric answer.
    if (content.empty() || startsWith(content, U"####")) // "####" a general feedback
        return fail(refused(opening, "эссе"));
    if (isMark(content.front(), U'#'))
        return fail(refused(opening, "числовой ответ"));
    // Tried before the block is split, because "T" has no answer mark and answersOf would refuse
    // it.
    if (const int truth = truthPosition(content)) {
        question.options = {std::string(TrueText), std::string(FalseText)};
        question.correctPosition = truth;
        question.trueFalse = true;
        return true;
    }
    if (looksLikeTruth(content))
        return fail(problemAt(content.front(), "«верно или неверно» пишется латинскими заглавными буквами: "
                                               "{T} или {TRUE}, {F} или {FALSE}"));

    const std::vector<Answer> answers = answersOf(content);
    if (answers.empty())
        return false;
    const bool anyWrong = std::any_of(answers.begin(), answers.end(), [](const Answer &a) { return isMark(*a.mark, U'~'); });
    // A negative weight on wrong answers alone is a penalty, as Moodle
    // exports a one-answer question whose wrong answers cost marks; any other
    // weight shares the marks among several right answers.
    const auto isPenalty = [](const Answer &a) {
        const std::size_t length = weightLength(a.text);
        // A weight is at least three characters long, so text[1] exists once the length is not 0.
        return length == 0 || (isMark(*a.mark, U'~') && isMark(a.text[1], U'-'));
    };
    const bool penaltiesOnly = std::all_of(answers.begin(), answers.end(), isPenalty);
    for (const Answer &answer : answers) {
        if (const std::size_t length = weightLength(answer.text))
            return fail(refused(*answer.mark, penaltiesOnly ? "штраф за неверный ответ (" + utf8Of(answer.text.first(length)) + ")"
                                                            : std::string("несколько верных ответов с весами")));
        // An arrow tells a matching question only when no answer has "~"; beside wrong answers
        // "->" is ordinary text.
        const bool arrow = std::adjacent_find(answer.text.begin(), answer.text.end(), [](const MarkedChar &a, const MarkedChar &b) {
                               return isMark(a, U'-') && isMark(b, U'>');
                           }) != answer.text.end();
        if (!anyWrong && arrow)
            return fail(refused(opening, "на соответствие"));
    }
    // Comes after the loop, so that answers with weights or arrows are refused by their own kind
    // and not as a short answer.
    if (!anyWrong)
        return fail(refused(opening, "краткий ответ"));

    const std::size_t problemsBefore = m_problems.size();
    for (const Answer &answer : answers) {
        const std::string text = utf8Of(answer.text);
        checkCp1251(answer.text, m_problems);
        if (text.empty())
            fail(problemAt(*answer.mark, "пустой вариант ответа"));
        else if (std::find(question.options.begin(), question.options.end(), text) != question.options.end())
            fail(problemAt(*answer.mark, "вариант ответа «" + text + "» уже есть в этом вопросе"));
        if (isMark(*answer.mark, U'=')) {
            // An earlier "=" was already seen, so a character does stand before this one. If it
            // isn't a blank, as in "=E=mc", the sign was probably meant as text, and the advice to
            // escape it is added.
            if (question.correctPosition != 0)
                fail(problemAt(*answer.mark, std::string("второй верный ответ («=»): у вопроса должен быть ровно один") +
                                                 (isBlank(answer.mark[-1]) ? "" : "; чтобы написать «=» в ответе, поставьте «\\=»")));
            // The option is not pushed yet, so size + 1 is its position from 1: the third answer
            // finds two options and gets 3.
            question.correctPosition = static_cast<int>(question.options.size()) + 1;
        }
        // A faulty option is added all the same, which keeps the positions and the count below
        // true to what the file holds.
        question.options.push_back(text);
    }
    if (question.correctPosition == 0)
        fail(problemAt(opening, "у вопроса нет верного ответа (ответа с «=»)"));
    const auto count = static_cast<int>(question.options.size());
    if (count < MinOptionCount || count > MaxOptionCount)
        fail(problemAt(opening, "у вопроса " + countOf(count, "вариант", "варианта", "вариантов") +
                                    " ответа, а можно от " + std::to_string(MinOptionCount) + " до " +
                                    std::to_string(MaxOptionCount)));
    return m_problems.size() == problemsBefore;
}

} // namespace

std::optional<TeacherQuestion> readQuestion(std::span<const SourceLine> lines, std::vector<TestProblem> &problems)
{
    // Needs a name: the reader keeps only a span of it, which would dangle after a temporary. The
    // returned question owns its strings and outlives it.
    const std::vector<MarkedChar> text = markLines(lines);
    return QuestionReader(text, problems).read();
}
