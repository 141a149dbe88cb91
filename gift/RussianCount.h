#pragma once
// A number with its noun in the Russian form that number takes:
// "1 вариант", "3 варианта", "11 вариантов".

#include <string>
#include <string_view>

inline std::string countOf(int n, std::string_view one, std::string_view few, std::string_view many)
{
    const int lastTwo = n % 100, last = n % 10;
    const std::string_view noun = lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
    return std::to_string(n) + " " + std::string(noun);
}
