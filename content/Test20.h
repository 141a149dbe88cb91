#pragma once
#include "TestDefinition.h"

// The 20-question test built into test20.
const TestDefinition &test20Definition();
