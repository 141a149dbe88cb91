/*
 * Answers a run's questions about a test by searching its vectors in order, and fills those
 * vectors from a built-in test's constant tables.
 */
#include "content/TestOutline.h"

int TestOutline::questionCount() const
{
    // The first variant speaks for the others, whose counts are the same.
    return variants.empty() ? 0 : static_cast<int>(variants.front().questions.size());
}

std::optional<int> TestOutline::variantNamed(std::string_view name) const
{
    for (int position = 1; position <= variantCount(); ++position)
        if (variant(position).name == name)
            return position;
    return std::nullopt;
}

std::string_view TestOutline::gradeFor(int count) const
{
    for (const OutlineBand &band : gradeBands)
        if (band.low <= count && count <= band.high)
            return band.mark;
    // Empty for a count outside the bands; otherwise the view points into gradeBands and lasts no
    // longer than they do.
    return {};
}

TestOutline outlineOf(const TestDefinition &definition)
{
    TestOutline outline;
    for (int v = 1; v <= VariantCount; ++v) {
        const TestVariant &variant = definition.variant(v);
        OutlineVariant &own = outline.variants.emplace_back();
        own.name = variant.name;
        // fixedOrder keeps its default, as nothing is shuffled here.
        for (const Question &question : variant.questions)
            own.questions.push_back({OptionCount, question.correctPosition});
    }
    for (const GradeBand &band : definition.gradeBands())
        outline.gradeBands.push_back({band.low, band.high, std::string(band.mark)});
    return outline;
}
