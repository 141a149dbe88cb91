#pragma once
// A student's runs one under another: when written, the test and variant,
// the right count and grade, and which questions were missed.

#include "analysis/Students.h"

#include <QString>

QString studentHtml(const StudentRuns &student);
