/*
 * Reads a GIFT text line by line into variants and their questions, gathering problems as it goes
 * instead of stopping at the first. readLine() sorts the lines; those of a question pile up in
 * m_question until endQuestion() hands them to readQuestion() and adds the result to the latest
 * variant. What depends on the whole file, such as equal numbers of questions, is checked after
 * the last line. The problems are then put in order of place, and a reading that is not ok()
 * carries an empty test.
 */
#include "gift/GiftReader.h"

#include "gift/QuestionReader.h"
#include "gift/RussianCount.h"
#include "gift/TestSettings.h"
#include "text/Cp1251.h"
#include "text/Utf8.h"

#include <algorithm>
#include <tuple>

namespace {

// A variant being gathered, with the counts and places its checks need later; only `variant`
// itself goes into the result.
struct VariantPlace
{
    TeacherVariant variant;
    MarkedChar where{};    // its category's name; line 0 for questions before any category
    int questionCount = 0; // those read or not
    int firstLine = 0;     // of its first question
    int tooMany = 0;       // the line of its first question past the limit
};

class GiftReader
{
public:
    explicit GiftReader(std::string_view defaultTitle) : m_defaultTitle(defaultTitle) {}

    TestReading read(std::string_view text);

private:
    void readLine(const SourceLine &line);
    void startVariant(const SourceLine &line);
    void endQuestion();
    void checkVariants();
    void checkTitleOfFile();
    // The first variant with questions, read or not; null when none has any.
    const VariantPlace *firstFilled() const;

    std::string_view m_defaultTitle;
    TestSettings m_settings;
    // The lines of the question being gathered, empty between questions.
    std::vector<SourceLine> m_question;
    std::vector<VariantPlace> m_variants;
    // Whether a category line was seen: tells a file with one unnamed variant, which is fine, from
    // questions left before the first category.
    bool m_categories = false;
    std::vector<TestProblem> m_problems;
};

TestReading GiftReader::read(std::string_view text)
{
    int number = 0;
    // With `<=`, an empty text still gives one empty line. At the last line `end` is the text's
    // size, so `start` goes one past it and the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        readLine({++number, line});
        start = end + 1;
    }
    // The last question may have no blank line after it, and it must be counted before the
    // variants are checked.
    endQuestion();
    checkVariants();

    TestReading reading;
    reading.test.title = m_settings.title().value_or(std::string(m_defaultTitle));
    if (!m_settings.title())
        checkTitleOfFile();
    reading.test.shuffle = m_settings.shuffle();
    // The bands are checked against the questions written, also those that
    // did not read: a question's own problem is no problem of the bands.
    if (const VariantPlace *filled = firstFilled())
        reading.test.gradeBands = m_settings.gradeBands(filled->questionCount, m_problems);
    for (VariantPlace &place : m_variants)
        reading.test.variants.push_back(std::move(place.variant));
    std::stable_sort(m_problems.begin(), m_problems.end(), [](const TestProblem &a, const TestProblem &b) {
        return std::tie(a.line, a.column) < std::tie(b.line, b.column);
    });
    reading.problems = std::move(m_problems);
    if (!reading.ok())
        reading.test = {};
    return reading;
}

void GiftReader::readLine(const SourceLine &line)
{
    const std::string_view text = withoutLeadingBlanks(line.text);
    if (text.empty()) {
        endQuestion();
    } else if (TestSettings::isSetting(text)) {
        // Settings are accepted only until the first category or question line. They are looked
        // for before comments, so a setting that began with // would not be skipped as one.
        if (m_variants.empty() && m_question.empty())
            m_settings.read(line, m_problems);
        else
            m_problems.push_back({line.number, 1, "настройки теста пишутся в начале файла, до первого вопроса"});
    } else if (text.starts_with("//")) {
        // a comment, also inside a question
    } else if (text.starts_with(CategoryPrefix)) {
        // Before startVariant(), or a question with no blank line after it would land in the new
        // variant.
        endQuestion();
        startVariant(line);
    } else {
        m_question.push_back(line);
    }
}

void GiftReader::startVariant(const SourceLine &line)
{
    m_categories = true;
    const std::vector<MarkedChar> chars = plainLine(line);
    // Searched for, since blanks may stand before the prefix.
    const auto afterPrefix = std::search(chars.begin(), chars.end(), CategoryPrefix.begin(), CategoryPrefix.end(),
                                         [](const MarkedChar &m, char c) { return m.c == static_cast<unsigned char>(c); }) +
                             static_cast<std::ptrdiff_t>(CategoryPrefix.size());
    // The name is what follows the last slash: 8/maths/Variant 1 gives Variant 1.
    auto lastPart = afterPrefix;
    for (auto it = afterPrefix; it != chars.end(); ++it)
        if (it->c == U'/')
            lastPart = it + 1;
    const MarkedSpan name = trimmed(MarkedSpan(lastPart, chars.end()));
    // Without a name the problem is shown at the line's last character.
    VariantPlace place{{utf8Of(name), {}}, name.empty() ? chars.back() : name.front()};
    if (name.empty())
        m_problems.push_back(problemAt(place.where, "у категории нет имени, а это имя варианта"));
    checkCp1251(name, m_problems);
    if (std::any_of(m_variants.begin(), m_variants.end(), [&](const VariantPlace &v) { return v.variant.name == place.variant.name; }))
        m_problems.push_back(problemAt(place.where, "вариант «" + place.variant.name + "» уже есть выше"));
    // Added even when its name is missing or repeated, so that the questions below are not counted
    // in the variant above.
    m_variants.push_back(std::move(place));
}

void GiftReader::endQuestion()
{
    // Several blank lines in a row, or one before a category, come here with nothing gathered.
    if (m_question.empty())
        return;
    if (m_variants.empty())
        m_variants.push_back({{std::string(SingleVariantName), {}}});
    VariantPlace &place = m_variants.back();
    const int line = m_question.front().number;
    if (place.questionCount++ == 0)
        place.firstLine = line;
    // Equality notes just the first question past the limit; later ones leave the line as it is.
    if (place.questionCount == MaxQuestionsPerVariant + 1)
        place.tooMany = line;
    // Counted above whether it reads or not, so one faulty question does not also make the
    // variants look unequal.
    if (std::optional<TeacherQuestion> question = readQuestion(m_question, m_problems))
        place.variant.questions.push_back(std::move(*question));
    m_question.clear();
}

void GiftReader::checkVariants()
{
    if (m_categories && !m_variants.empty() && m_variants.front().where.line == 0) {
        m_problems.push_back({m_variants.front().firstLine, 1, "вопрос стоит до первой строки «" + std::string(CategoryPrefix) +
                                                                   "» и не входит ни в один вариант"});
        // Taken out so that the checks below compare only the named variants. It comes before
        // firstFilled(), whose pointer the erasure would spoil.
        m_variants.erase(m_variants.begin());
    }
    const VariantPlace *filled = firstFilled();
    if (!filled) {
        m_problems.push_back({0, 0, "в файле нет ни одного вопроса"});
        return;
    }
    // Each variant gets at most one problem here. The first with questions sets the measure: if it
    // has 10 and another 9, the other is reported, at its name.
    for (const VariantPlace &place : m_variants) {
        const std::string named = "в варианте «" + place.variant.name + "» ";
        if (place.tooMany)
            m_problems.push_back({place.tooMany, 1, named + "больше " + std::to_string(MaxQuestionsPerVariant) + " вопросов"});
        else if (place.questionCount == 0)
            m_problems.push_back(problemAt(place.where, named + "нет ни одного вопроса"));
        else if (place.questionCount != filled->questionCount)
            m_problems.push_back(problemAt(place.where, named + countOf(place.questionCount, "вопрос", "вопроса", "вопросов") +
                                                            ", а в варианте «" + filled->variant.name + "» " +
                                                            std::to_string(filled->questionCount) +
                                                            ": во всех вариантах вопросов должно быть поровну"));
    }
}

// The title taken from the file's name goes into the results file as a
// title written as a setting does, so it is held to the same code page.
void GiftReader::checkTitleOfFile()
{
    for (const char32_t c : utf8Characters(m_defaultTitle))
        if (!cp1251Holds(c)) {
            // One character is enough, as the file has to be renamed or given a title anyway.
            m_problems.push_back({0, 0, "название теста «" + std::string(m_defaultTitle) + "» взято из имени файла, а " +
                                            missingFromCp1251(c) + "; переименуйте файл или задайте название настройкой «" +
                                            std::string(SettingsPrefix) + " название = …»"});
            return;
        }
}

// The pointer is into m_variants and is good only until that vector changes.
const VariantPlace *GiftReader::firstFilled() const
{
    const auto filled = std::find_if(m_variants.begin(), m_variants.end(), [](const VariantPlace &v) { return v.questionCount > 0; });
    return filled == m_variants.end() ? nullptr : &*filled;
}

} // namespace

TestReading readGift(std::string_view text, std::string_view defaultTitle)
{
    // A new reader for each text, so nothing carries over from one to the next.
    return GiftReader(defaultTitle).read(text);
}
