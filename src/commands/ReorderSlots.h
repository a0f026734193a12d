// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reorder Slots (Button11Click): numbers every player line in roster order,
// 01, 02, ... on through all sections; section header lines ("*" first) take
// no number.

#include "LineList.h"

#include <string>
#include <vector>

namespace zub {

// The lines with every player line renumbered. Throws "Range check error" for
// an empty line or a one-character player line; the input is not touched.
std::vector<std::string> renumberedLines(std::vector<std::string> lines);

// Writes every player line back with its new number. All lines are checked
// before the first is written, so an error leaves the roster as it was.
void reorderSlots(LineList& roster);

// The same for `lines`, the roster's lines as a command would leave them
// (as many as the roster holds): renumbered, then every player line written.
void writeRenumbered(LineList& roster, std::vector<std::string> lines);

} // namespace zub
