// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The checks of one line on its own: its bytes, a player line's values
// against its layout, the team header fields and the defense word. Where a
// line sits among the others is the walk's business (TeamCheck.cpp).

#include "TeamCheckFindings.h"
#include "TeamCheckLayout.h"

#include <string_view>

namespace zub {

// Tabs, other control characters and bytes Windows-1252 leaves undefined.
void checkBytes(std::string_view line, FindingSink& sink);

// A player line's length, its values and the places the layout leaves blank
// (the slot number is the walk's). A line without any fault is passed over
// after plainlyFine's one scan; examinePlayerLine is the whole check.
void checkPlayerLine(std::string_view line, const PlayerLayout& layout, FindingSink& sink);
bool plainlyFine(std::string_view line, const PlayerLayout& layout);
void examinePlayerLine(std::string_view line, const PlayerLayout& layout, FindingSink& sink);

// Line 1: the league, division, year and team code, and the defense word.
void checkTeamHeaderLine(std::string_view line, const TeamLayout& layout, FindingSink& sink);

// A section header line: not longer than the blank roster's and, for the
// bench, the same defense word as line 1 (`firstLine`).
void checkSectionHeader(std::string_view line, const Section& section, std::string_view firstLine,
                        const TeamLayout& layout, FindingSink& sink);

} // namespace zub
