#pragma once
// The built-in test of test10: ten questions a variant.

#include "content/TestDefinition.h"

extern const TestDefinition Test10;
