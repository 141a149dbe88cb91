#pragma once
// Both programs, for the tests, the screenshot tour and the benchmarks that
// build each one's window.

#include "content/Test10.h"
#include "content/Test20.h"
#include "window/Program.h"
#include "window/layouts/Test10Layout.h"
#include "window/layouts/Test20Layout.h"

#include <array>

inline const Program Test20Program{"test20", Test20, Test20Layout};
inline const Program Test10Program{"test10", Test10, Test10Layout};
inline const std::array<const Program *, 2> Programs{&Test20Program, &Test10Program};
