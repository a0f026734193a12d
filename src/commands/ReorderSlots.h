// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Reorder Slots (Button11Click): numbers every player line in roster order,
// 01, 02, ... on through all sections; section header lines ("*" first) take
// no number.

#include "LineList.h"

namespace zub {

// Writes every player line back with its new number. All lines are checked
// before the first is written ("Range check error" for an empty line or a
// one-character player line), so an error leaves the roster as it was.
void reorderSlots(LineList& roster);

// The numbering alone, for a roster whose lines have all passed those checks
// already.
void renumberSlots(LineList& roster);

} // namespace zub
