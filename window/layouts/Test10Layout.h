/*
 * Constant tables for one window, gathered in a profile whose spans point into the arrays without
 * copying them.
 */
#pragma once
// Where test10's window differs from the other program's.
#include "window/WindowProfile.h"

// Questions 1 to 5 belong to the first column, 6 onwards to the second.
inline constexpr DetailsColumn Test10DetailsColumns[] = {{1, 40, 216}, {6, 336, 504}};

// The options end at x 304 + 441 = 745, inside the 753 frame.
inline constexpr FixedPage Test10FixedPages[] = {
    {{1, 2}, {753, 121}, {304, 8, 441, 105}},
};

inline constexpr PageRef Test10HighPrompts[] = {{1, 7}, {2, 3}};

inline const WindowProfile Test10Layout = {
    .position = {311, 302},
    .clientSize = {771, 250},
    .reportPanel = {176, 24},
    .detailsPanel = {16, 16},
    .detailsColumns = Test10DetailsColumns,
    .detailsFirstRowTop = 40,
    .detailsRowStep = 32,
    .fixedPages = Test10FixedPages,
    .highPrompts = Test10HighPrompts,
};
