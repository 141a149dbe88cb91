#pragma once
// A question of the built-in test as the student saw it: its caption and
// prompt, its five options and which of them is right.

#include "analysis/ItemAnalysis.h"

#include <QString>

QString questionHtml(const VariantAnalysis &variant, const QuestionFigures &figures);
