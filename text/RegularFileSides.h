#pragma once
// What the two sides of RegularFile share: the refusal of a link and the
// file clock's time of a moment the system gives in seconds since 1970.

#include <chrono>
#include <filesystem>

namespace RegularFileSides {

inline constexpr const char *Link = "символическая ссылка";

// The file clock's time of a moment after 1970 (before it, when negative). A
// moment the clock cannot hold, centuries away, is taken as the earliest, as
// the library's own look-up gives it.
template <class Fraction>
std::filesystem::file_time_type fileTime(std::chrono::seconds since1970, Fraction fraction)
{
    using namespace std::chrono;
    using Time = std::filesystem::file_time_type;
    const sys_seconds at(since1970);
    if (at <= file_clock::to_sys(floor<seconds>(Time::min())) || at >= file_clock::to_sys(floor<seconds>(Time::max())))
        return Time::min();
    return time_point_cast<Time::duration>(file_clock::from_sys(at)) + duration_cast<Time::duration>(fraction);
}

} // namespace RegularFileSides
