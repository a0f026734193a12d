// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Clear Line (Button4Click): keeps the selected line's first two characters
// (the slot number) and blanks the rest, then empties the player fields.

#include "EntryFields.h"
#include "LineList.h"
#include "PlayerType.h"

namespace zub {

// The line becomes a blank line of the batter's length under a batter type
// and of the pitcher's under "Pitcher" (TeamFormat.h), whatever it held, a section header line
// included. No selection (-1) or a line shorter than 2 characters throws before anything changes;
// the team header fields keep their texts.
void clearLine(LineList& roster, int selected, PlayerType type, EntryFields& fields);

} // namespace zub
