// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The checks of a player line on its own: its length, its values against
// their masks and the places the layout leaves blank. Where a line sits
// among the others is the walk's business (TeamCheck.cpp).

#include "TeamCheckFindings.h"
#include "TeamCheckLayout.h"

#include <string_view>

namespace zub {

// A player line's length, its values and the places the layout leaves blank
// (the slot number is the walk's). A line without any fault is passed over
// after plainlyFine's one scan; examinePlayerLine is the whole check.
void checkPlayerLine(std::string_view line, const PlayerLayout& layout, FindingSink& sink);
bool plainlyFine(std::string_view line, const PlayerLayout& layout);
void examinePlayerLine(std::string_view line, const PlayerLayout& layout, FindingSink& sink);

} // namespace zub
