/*
 * Reads the setting lines of a GIFT file and turns the grade thresholds into bands of right
 * answers. Lines are first recognised by isSetting(), then taken one at a time by read(), which
 * stores the title, the shuffle answer and the raw thresholds. Thresholds stay as written until
 * gradeBands() is given the question count, since percentages and upper limits depend on it.
 * Problems are appended to the caller's list with the place they were found.
 */
#include "gift/TestSettings.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view SettingsName = "school-test:";
constexpr std::string_view TitleKey = "название", BandKey = "оценка", ShuffleKey = "перемешивать";

struct DefaultBand
{
    std::string_view mark;
    int percent;
};
// Best first and ending at 0: gradeBands() relies on this order and does not check the defaults.
constexpr std::array<DefaultBand, 4> DefaultBands{{{"5", 90}, {"4", 70}, {"3", 50}, {"2", 0}}};

// The whole number the text is, if it is one of a few digits.
std::optional<int> numberOf(std::string_view text)
{
    // Six digits at most keep the sum below within an int; a sign, a blank or a decimal point is
    // refused.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    for (char c : text)
        n = n * 10 + (c - '0');
    return n;
}

int percentOf(int percent, int questionCount)
{
    // Rounds up: 90% of 18 questions is 16.2, and (1620 + 99) / 100 gives 17.
    return (percent * questionCount + 99) / 100; // at least that share right
}

// The rest of a setting line after its "school-test:"; none for any other line.
std::optional<std::string_view> settingOf(std::string_view line)
{
    line = withoutLeadingBlanks(line);
    if (!line.starts_with("//"))
        return std::nullopt;
    line = withoutLeadingBlanks(line.substr(2));
    if (!line.starts_with(SettingsName))
        return std::nullopt;
    return line.substr(SettingsName.size());
}

} // namespace

bool TestSettings::isSetting(std::string_view line)
{
    return settingOf(line).has_value();
}

// Call only for a line isSetting() accepts: settingOf()'s result is dereferenced unchecked.
void TestSettings::read(const SourceLine &line, std::vector<TestProblem> &problems)
{
    const std::vector<MarkedChar> chars = plainLine(line);
    // settingOf() returns the tail of the same line, so the difference in characters is where the
    // setting begins: 15 for "// school-test: x". Counting bytes would go wrong after any
    // non-ASCII character.
    const std::size_t start = characterCount(line.text) - characterCount(*settingOf(line.text));
    const MarkedSpan setting = trimmed(MarkedSpan(chars).subspan(start));
    const auto equals = std::find_if(setting.begin(), setting.end(), [](const MarkedChar &m) { return m.c == U'='; });
    if (setting.empty() || equals == setting.end()) {
        // An empty setting has no character of its own to point at, so the line's last one stands
        // in.
        problems.push_back(problemAt(setting.empty() ? chars.back() : setting.front(),
                                     "настройка пишется так: «" + std::string(SettingsPrefix) + " название = значение»"));
        return;
    }
    const MarkedSpan keySpan = trimmed(MarkedSpan(setting.begin(), equals));
    const MarkedSpan value = trimmed(MarkedSpan(equals + 1, setting.end()));
    const std::string key = utf8Of(keySpan);
    // In "= 5" the key is empty, and the equals sign marks the place instead.
    const MarkedChar &where = keySpan.empty() ? *equals : keySpan.front();
    const auto repeated = [&] { problems.push_back(problemAt(where, "настройка «" + key + "» уже задана выше")); };
    if (value.empty()) {
        problems.push_back(problemAt(*equals, "у настройки «" + key + "» нет значения"));
    } else if (key == TitleKey) {
        if (m_title)
            return repeated();
        checkCp1251(value, problems);
        m_title = utf8Of(value);
    } else if (key == ShuffleKey) {
        const std::string answer = utf8Of(value);
        if (m_shuffle)
            return repeated();
        if (answer != "да" && answer != "нет")
            problems.push_back(problemAt(value.front(), "«" + std::string(ShuffleKey) + "» бывает «да» или «нет», а не «" + answer + "»"));
        // A wrong answer is stored too, as false, so a second such line is still reported as
        // repeated.
        m_shuffle = answer == "да";
    } else if (key.starts_with(BandKey) && keySpan.size() > characterCount(BandKey) && isBlank(keySpan[characterCount(BandKey)])) {
        // The key's length is counted in characters, as spans are indexed by them. "оценка 5" has
        // its blank at index 6 and leaves "5"; "оценка5" has none there and is an unknown setting.
        // As keySpan is trimmed, a blank there means that a mark follows.
        readBand(trimmed(keySpan.subspan(characterCount(BandKey))), value, problems);
    } else {
        problems.push_back(problemAt(where, "неизвестная настройка «" + key + "»; бывают «" + std::string(TitleKey) + "», «" +
                                                std::string(BandKey) + " 5» и «" + std::string(ShuffleKey) + "»"));
    }
}

void TestSettings::readBand(MarkedSpan markSpan, MarkedSpan value, std::vector<TestProblem> &problems)
{
    const std::string mark = utf8Of(markSpan);
    checkCp1251(markSpan, problems);
    if (std::any_of(m_bands.begin(), m_bands.end(), [&](const Band &b) { return b.mark == mark; })) {
        problems.push_back(problemAt(markSpan.front(), "оценка «" + mark + "» уже задана выше"));
        return;
    }
    std::string written = utf8Of(value);
    const bool percent = written.ends_with('%');
    // Takes the blanks before the sign too, so "90 %" becomes "90"; a lone "%" becomes empty and
    // numberOf() refuses it.
    if (percent)
        written.erase(written.find_last_not_of(" \t%") + 1);
    const std::optional<int> threshold = numberOf(written);
    if (!threshold) {
        problems.push_back(problemAt(value.front(), "порог оценки «" + mark +
                                                        "» пишется числом верных ответов (18) или процентом (90%)"));
        return;
    }
    // Range and order wait for gradeBands(), where the question count is known.
    m_bands.push_back({mark, *threshold, percent, value.front()});
}

// Each band ends one below the better one's start, so a successful result covers 0 to
// questionCount without gaps or overlaps. The first problem found ends the work with an empty
// list.
std::vector<TeacherGradeBand> TestSettings::gradeBands(int questionCount, std::vector<TestProblem> &problems) const
{
    std::vector<TeacherGradeBand> bands;
    if (m_bands.empty()) {
        for (const DefaultBand &band : DefaultBands) {
            const int low = percentOf(band.percent, questionCount);
            // Short tests make thresholds coincide, and the better mark keeps the place: with 2
            // questions 90% and 70% both come to 2, so "4" is dropped.
            if (bands.empty() || low < bands.back().low)
                bands.push_back({low, bands.empty() ? questionCount : bands.back().low - 1, std::string(band.mark)});
        }
        return bands;
    }
    for (const Band &band : m_bands) {
        if (band.percent ? band.threshold > 100 : band.threshold > questionCount) {
            problems.push_back(problemAt(band.where, "порог оценки «" + band.mark + "» больше " +
                                                         (band.percent ? std::string("100%") : "числа вопросов варианта (" + std::to_string(questionCount) + ")")));
            return {};
        }
        const int low = band.percent ? percentOf(band.threshold, questionCount) : band.threshold;
        // Compared after conversion to answers: of 10 questions, 95% and 91% both need 10, so the
        // second is refused.
        if (!bands.empty() && low >= bands.back().low) {
            problems.push_back(problemAt(band.where, "оценки не по порядку: порог «" + band.mark + "» (" +
                                                         std::to_string(low) + ") не ниже порога «" + bands.back().mark +
                                                         "» (" + std::to_string(bands.back().low) +
                                                         "); пишите оценки от лучшей к худшей, каждую с меньшим порогом"));
            return {};
        }
        // Of 20 questions, 90% then 70% give 18 to 20 and 14 to 17.
        bands.push_back({low, bands.empty() ? questionCount : bands.back().low - 1, band.mark});
    }
    // Without a band from 0 the lowest results would have no mark.
    if (bands.back().low != 0) {
        problems.push_back(problemAt(m_bands.back().where, "порог последней оценки «" + bands.back().mark + "» должен быть 0"));
        return {};
    }
    return bands;
}
