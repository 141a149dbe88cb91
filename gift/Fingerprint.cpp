/*
 * Feeds a test's variants and questions to the hash in a fixed order; changing that order would
 * change the fingerprint of a test left as it was.
 */
#include "gift/Fingerprint.h"

#include <cstdio>

void Fnv1a64::add(std::string_view bytes)
{
    for (const char byte : bytes) {
        // Unsigned, or a byte above 0x7F could spread its sign over the upper bits.
        m_value ^= static_cast<unsigned char>(byte);
        m_value *= 0x100000001b3;
    }
}

std::string testFingerprint(const TeacherTest &test)
{
    Fnv1a64 hash;
    const auto field = [&hash](std::string_view text) {
        hash.add(text);
        // The explicit length keeps the zero byte, without which "ab", "c" would hash like "a",
        // "bc".
        hash.add(std::string_view("\0", 1));
    };
    for (const TeacherVariant &variant : test.variants) {
        field(variant.name);
        for (const TeacherQuestion &question : variant.questions) {
            field(question.prompt);
            field(std::to_string(question.options.size()));
            for (const std::string &option : question.options)
                field(option);
            field(std::to_string(question.correctPosition));
        }
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash.value()));
    return digits;
}
