/*
 * Copies a built-in test's constant tables into the strings and vectors a TeacherTest owns,
 * keeping variants, questions and options in order, so that the correct positions hold unchanged.
 */
#include "gift/BuiltInExport.h"

namespace {

std::string joined(const PromptColumn &column)
{
    std::string out;
    // The break goes before each line but the first: a, a blank and b become a, two breaks, b,
    // with none at the end.
    for (std::size_t i = 0; i < column.lines().size(); ++i)
        out.append(i == 0 ? "" : "\n").append(column.lines()[i]);
    return out;
}

} // namespace

TeacherTest teacherTestOf(const TestDefinition &definition, std::string_view title)
{
    TeacherTest test;
    test.title = title;
    for (int v = 1; v <= VariantCount; ++v) {
        const TestVariant &variant = definition.variant(v);
        TeacherVariant &own = test.variants.emplace_back();
        own.name = variant.name;
        for (const Question &question : variant.questions) {
            // The reference holds until the next emplace_back on the same vector.
            TeacherQuestion &q = own.questions.emplace_back();
            q.heading = question.heading;
            q.prompt = joined(question.prompt);
            if (question.hasTwoColumns())
                q.prompt += "\n\n" + joined(question.secondColumn);
            for (const AnswerOption &option : question.options)
                q.options.emplace_back(option.text);
            q.correctPosition = question.correctPosition;
        }
    }
    for (const GradeBand &band : definition.gradeBands())
        test.gradeBands.push_back({band.low, band.high, std::string(band.mark)});
    return test;
}
