#pragma once
// Each program: its built-in test and the window laid out for it.

#include "BuiltInTests.h"
#include "WindowProfile.h"
#include "layouts/Test10Layout.h"
#include "layouts/Test20Layout.h"

#include <array>

struct Program
{
    const BuiltInTest &test;
    const WindowProfile &layout;

    const TestDefinition &definition() const { return *test.definition; }
};

inline const Program Test20Program{BuiltInTests[0], Test20Layout};
inline const Program Test10Program{BuiltInTests[1], Test10Layout};
inline const std::array<const Program *, 2> Programs{&Test20Program, &Test10Program};
