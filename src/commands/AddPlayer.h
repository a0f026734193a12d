// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Add Player (Button2Click): appends a blank batter line numbered one above
// the last line's slot number, and selects it.

#include "LineList.h"

namespace zub {

// Shown in the message box when the roster has no room for another slot.
inline constexpr char kRosterFullMessage[] = "Roster is full.";

struct AddPlayerResult {
    bool rosterFull = false; // nothing was appended
    int selected = -1;       // the new line's index, when one was appended
};

// Refuses (rosterFull) once the roster has as many lines as the blank roster
// (the format's section headers and slots) or more. The new number comes
// from the last line before anything is appended, so when it cannot be read
// (an empty roster, a last line shorter than 2 characters or not beginning
// with a number, "*B" of a bench header for one) the error is thrown and the
// roster stays as it was.
AddPlayerResult addPlayer(LineList& roster);

} // namespace zub
