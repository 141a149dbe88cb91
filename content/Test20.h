#pragma once
// The built-in test of test20: twenty questions a variant.

#include "content/TestDefinition.h"

extern const TestDefinition Test20;
