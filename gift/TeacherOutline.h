#pragma once
// A teacher's test as a run takes it (content/TestOutline.h): its title,
// fingerprint, variants, right options, grade bands and shuffle setting.

#include "content/TestOutline.h"
#include "gift/TeacherTest.h"

TestOutline outlineOf(const TeacherTest &test);
