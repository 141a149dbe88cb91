#pragma once
#include "TestDefinition.h"

// The 10-question test built into test10.
const TestDefinition &test10Definition();
