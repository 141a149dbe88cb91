#pragma once
// A test10 record of given marks ("1101…", question 1 first), with its
// counts and grade as the program would write them.

#include "content/BuiltInTests.h"
#include "record/ResultRecord.h"

#include <algorithm>
#include <string>
#include <string_view>

inline ResultRecord recordOf(std::string_view marks, std::string variantName = "Вариант 1")
{
    ResultRecord record{std::move(variantName), 0, 0, {}, {}, {}, {}};
    for (char mark : marks)
        record.marks.push_back(mark == '1');
    record.rightCount = static_cast<int>(std::count(record.marks.begin(), record.marks.end(), true));
    record.wrongCount = 10 - record.rightCount;
    record.grade = std::string(Test10.gradeFor(record.rightCount));
    return record;
}
