#pragma once
#include "content/BuiltInTests.h"
#include "record/ResultsFile.h"
#include "support/RunDriver.h"
#include "support/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

// Each test works in a working directory of its own.
class ResultsFileTest : public ::testing::Test
{
protected:
    ScratchDirectory m_scratch;
    const std::filesystem::path m_dir = m_scratch.path();
    const RecordLines m_lines = checkedRecordLines(Test10, 2, questionsUpTo(7));
};

