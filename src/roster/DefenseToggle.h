// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The defense column caption (Label11Click): switches the word in the
// defense columns of the batter section header lines between "DEF" and "ERR"
// (kDefenseWords).

#include "LineList.h"

#include <string>

namespace zub {

// "DEF" when the word shown is exactly "ERR", otherwise "ERR".
std::string nextDefenseWord(const std::string& defenseWord);

// Writes the next word into line 0 and into every line that begins with one
// of kDefenseLineStarts, "* B" or "*Be" (case-sensitive), and returns it as
// the word to show. Every line it would touch is checked first, so an error
// (an empty roster, a line 0 or a matching line too short for the column,
// any line shorter than those starts) leaves the whole roster as it was.
std::string toggleDefense(LineList& roster, const std::string& defenseWord);

} // namespace zub
