#pragma once
// A built-in test as a teacher's test, to be written out as GIFT: the texts
// taken from its tables as they are. A prompt's lines join with '\n'; a
// two-column prompt's right column follows its left after a blank line.

#include "content/TestDefinition.h"
#include "gift/TeacherTest.h"

#include <string_view>

TeacherTest teacherTestOf(const TestDefinition &definition, std::string_view title);
