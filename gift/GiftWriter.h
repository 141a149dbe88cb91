#pragma once
// A teacher's test written as a GIFT file that reads back as the same test
// here and imports into Moodle unchanged: its settings at the top, each
// variant a "$CATEGORY:", each question with its heading as ::title:: and
// its options one a line, every character GIFT gives a meaning escaped.

#include "gift/TeacherTest.h"

#include <string>

std::string giftText(const TeacherTest &test);
