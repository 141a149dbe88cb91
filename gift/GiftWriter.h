#pragma once
// A teacher's test written as a GIFT file that reads back as the same test
// here and imports into Moodle unchanged: its settings at the top, each
// variant a "$CATEGORY:", each question with its heading as ::title:: and
// its options one a line (a true-or-false question's answer as {T} or {F}), every character GIFT gives a meaning escaped.
// Every test the reader gives reads back the same; so does any text but
// for what GIFT cannot write: blanks at either end of a heading or a prompt
// and at the start of an option (the reader drops them), a carriage return
// at a line's end, and an option that starts with a weight ("%50%").
// Its lines end with CR LF, as the results files' do.

#include "gift/TeacherTest.h"

#include <string>

std::string giftText(const TeacherTest &test);
