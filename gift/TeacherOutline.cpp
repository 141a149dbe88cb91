/*
 * Reduces a teacher's test to option counts, right positions and true-false flags per question,
 * leaving prompts and option texts behind.
 */
#include "gift/TeacherOutline.h"

#include "gift/Fingerprint.h"

TestOutline outlineOf(const TeacherTest &test)
{
    TestOutline outline;
    outline.title = test.title;
    outline.fingerprint = testFingerprint(test);
    outline.shuffle = test.shuffle;
    for (const TeacherVariant &variant : test.variants) {
        // The reference holds through the inner loop, since outline.variants grows only on the
        // next turn.
        OutlineVariant &own = outline.variants.emplace_back();
        own.name = variant.name;
        for (const TeacherQuestion &question : variant.questions)
            own.questions.push_back(
                {static_cast<int>(question.options.size()), question.correctPosition, question.trueFalse});
    }
    outline.gradeBands = test.gradeBands;
    return outline;
}
