/*
 * Constant tables for one window; the profile's spans only view the arrays, which must therefore
 * outlive it, as namespace-scope constants do.
 */
#pragma once
// Where test20's window differs from the other program's.
#include "window/WindowProfile.h"

// Columns start at questions 1, 8 and 15, so the first two hold seven each.
inline constexpr DetailsColumn Test20DetailsColumns[] = {{1, 8, 176}, {8, 224, 432}, {15, 488, 696}};

// The first three pages keep the default first option top of 24; the last sets 32.
inline constexpr FixedPage Test20FixedPages[] = {
    {{1, 1}, {473, 121}, {312, 8, 153, 105}},
    {{1, 13}, {737, 121}, {176, 8, 549, 105}},
    {{1, 18}, {697, 121}, {536, 8, 152, 105}},
    {{2, 14}, {721, 129}, {104, 16, 609, 108}, 32},
};

// Page {1, 18} is also in the fixed pages, so a change to it may concern both tables.
inline constexpr PageRef Test20HighPrompts[] = {{1, 7}, {1, 18}, {2, 3}, {2, 18}};

inline const WindowProfile Test20Layout = {
    .position = {299, 355},
    .clientSize = {753, 233},
    .reportPanel = {168, 16},
    .detailsPanel = {8, 8},
    .detailsColumns = Test20DetailsColumns,
    .detailsFirstRowTop = 32,
    .detailsRowStep = 24,
    .fixedPages = Test20FixedPages,
    .highPrompts = Test20HighPrompts,
};
