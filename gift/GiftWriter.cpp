#include "gift/GiftWriter.h"

#include "gift/GiftReader.h"
#include "gift/TestSettings.h"

#include <string_view>

namespace {

bool hasGiftMeaning(char c)
{
    return std::string_view("~=#{}:").find(c) != std::string_view::npos;
}

// Whether a line that begins here would not read as a line of the text: a
// blank one would end the question, the others are read as comments or
// categories.
bool lineWouldBreak(std::string_view rest)
{
    const std::string_view line = rest.substr(0, rest.find('\n'));
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return true;
    const std::string_view text = line.substr(start);
    return text.starts_with("//") || text.starts_with(CategoryPrefix);
}

// The text with every character that would read otherwise escaped. A
// backslash is doubled where what follows it could make an escape of it:
// a character of the list, "n", another backslash, a line break (which may
// be written as "\n") and the end of the text (followed by "::" in a heading).
std::string escaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool last = i + 1 == text.size();
        const char next = last ? '\0' : text[i + 1];
        if (c == '\n')
            out += lineWouldBreak(text.substr(i + 1)) ? "\\n" : "\n";
        else if (hasGiftMeaning(c) || (c == '\\' && (hasGiftMeaning(next) || next == '\\' || next == 'n' || next == '\n' || last)))
            out.append(1, '\\').append(1, c);
        else
            out += c;
    }
    return out;
}

// Whether the reader would take the beginning of the prompt for something
// else: a format ("[html]"), which it takes off, or, on the question's first
// line, a comment or a category. "[plain]" before it keeps it text.
bool needsPlainFormat(std::string_view prompt, bool onFirstLine)
{
    for (std::string_view format : {"[plain]", "[html]", "[markdown]", "[moodle]"})
        if (prompt.starts_with(format))
            return true;
    return onFirstLine && lineWouldBreak(prompt);
}

// An option that ends with a blank ends with an empty feedback, which
// keeps the blank from being taken for the space between answers.
bool endsWithBlank(std::string_view text)
{
    return text.ends_with(' ') || text.ends_with('\t');
}

void addSetting(std::string &out, std::string_view key, std::string_view value)
{
    out.append(SettingsPrefix).append(" ").append(key).append(" = ").append(value).append("\n");
}

// The question's block of answers: a true-or-false question's {T} or {F},
// the others' options one a line.
std::string answersOf(const TeacherQuestion &question)
{
    if (question.trueFalse)
        return question.correctPosition == 1 ? "{T}\n" : "{F}\n";
    std::string out = "{\n";
    for (std::size_t i = 0; i < question.options.size(); ++i)
        out.append(static_cast<int>(i) + 1 == question.correctPosition ? "=" : "~")
            .append(escaped(question.options[i]))
            .append(endsWithBlank(question.options[i]) ? "#\n" : "\n");
    return out + "}\n";
}

// Every line ended by CR LF, on every system: the teacher opens the file in
// Notepad on Windows, the results files end their lines so too, and the
// reader takes either.
std::string withCrlf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

std::string giftText(const TeacherTest &test)
{
    std::string out;
    addSetting(out, "название", test.title);
    for (const TeacherGradeBand &band : test.gradeBands)
        addSetting(out, "оценка " + band.mark, std::to_string(band.low));
    if (test.shuffle)
        addSetting(out, "перемешивать", "да");
    for (const TeacherVariant &variant : test.variants) {
        out.append("\n").append(CategoryPrefix).append(" ").append(variant.name).append("\n");
        for (const TeacherQuestion &question : variant.questions) {
            out += '\n';
            if (!question.heading.empty())
                out.append("::").append(escaped(question.heading)).append("::");
            if (needsPlainFormat(question.prompt, question.heading.empty()))
                out += "[plain]";
            out.append(escaped(question.prompt)).append("\n").append(answersOf(question));
        }
    }
    return withCrlf(out);
}
