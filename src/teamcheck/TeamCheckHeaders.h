// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The checks of the section header lines: line 1's team header fields and
// defense word, and the other headers' length and defense word.

#include "TeamCheckFindings.h"
#include "TeamCheckLayout.h"

#include <string_view>

namespace zub {

// Line 1: the league, division, year and team code, and the defense word.
void checkTeamHeaderLine(std::string_view line, const TeamLayout& layout, FindingSink& sink);

// A section header line: not longer than the blank roster's and, for the
// bench, the same defense word as line 1 (`firstLine`).
void checkSectionHeader(std::string_view line, const Section& section, std::string_view firstLine,
                        const TeamLayout& layout, FindingSink& sink);

} // namespace zub
