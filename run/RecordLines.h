#pragma once
// What a checked run leaves behind: the record of its results, as the
// results file keeps it.

#include "record/ResultRecord.h"

class TestRun;

// The record of a checked run; an empty record before the check.
ResultRecord recordOf(const TestRun &run);

// The record's lines of a checked run; empty before the check.
RecordLines recordLinesOf(const TestRun &run);
