// Prints the texts of a built-in test that the other test does not hold
// anywhere (prompt lines and options; the headings are the ordinals both
// share), one a line:
//   test-texts PROGRAM
#include "content/BuiltInTests.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

namespace {

std::set<std::string_view> textsOf(const TestDefinition &test)
{
    std::set<std::string_view> texts;
    for (int variant = 1; variant <= VariantCount; ++variant)
        for (const Question &q : test.variant(variant).questions) {
            for (std::string_view line : q.prompt.lines())
                texts.insert(line);
            for (std::string_view line : q.secondColumn.lines())
                texts.insert(line);
            for (const AnswerOption &option : q.options)
                texts.insert(option.text);
        }
    return texts;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const BuiltInTest *own = nullptr, *other = nullptr;
    for (const BuiltInTest &test : BuiltInTests)
        (test.name == argv[1] ? own : other) = &test;
    if (!own || !other)
        return 2;
    const std::set<std::string_view> others = textsOf(*other->definition);
    const auto inOther = [&](std::string_view text) {
        return std::any_of(others.begin(), others.end(), [&](std::string_view t) { return t.find(text) != std::string_view::npos; });
    };
    for (std::string_view text : textsOf(*own->definition))
        if (text.size() >= 16 && !inOther(text)) // long enough to be its own
            std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
    return 0;
}
