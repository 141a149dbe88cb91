#pragma once
#include "BuiltInTests.h"
#include "ResultsFile.h"
#include "RunDriver.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

// Each test works in a working directory of its own.
class ResultsFileTest : public ::testing::Test
{
protected:
    ScratchDirectory m_scratch;
    const std::filesystem::path m_dir = m_scratch.path();
    const ResultReport m_report = checkedReport(Test10, 2, questionsUpTo(7));
};

