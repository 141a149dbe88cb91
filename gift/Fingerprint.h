#pragma once
// The fingerprint of a test's questions, by which a record can name the
// version of the test it comes from: the 64-bit FNV-1a hash, written as 16
// lowercase hexadecimal digits, of every variant's name and, for each of its
// questions in order, its text, its number of options, each option and the
// right option's position, each of these in UTF-8 (numbers in decimal)
// followed by a zero byte. The title, the headings and the settings are
// not in it: a test whose questions stay the same keeps its fingerprint.

#include "gift/TeacherTest.h"

#include <cstdint>
#include <string>
#include <string_view>

// FNV-1a, 64 bits: offset basis 0xcbf29ce484222325, prime 0x100000001b3.
class Fnv1a64
{
public:
    void add(std::string_view bytes);
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325;
};

std::string testFingerprint(const TeacherTest &test);
