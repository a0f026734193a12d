// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster a new team starts from: the header line of each section of the
// team format (TeamFormat.h) and a blank line for each of its slots.

#include "LineList.h"

#include <string>

namespace zub {

// Section header lines exactly as the blank roster holds them; the batter
// ones take the defense word ("DEF" or "ERR") in its columns.
std::string firstHeaderLine(const std::string& defenseWord);
std::string pitcherHeaderLine();
std::string benchHeaderLine(const std::string& defenseWord);

// "00" to "09", then the first two characters of the decimal text ("10" for
// 100 to 109, "-4" for -4): always two characters.
std::string twoDigitSlot(int slotNumber);
// The slot number followed by spaces to a batter's or a pitcher's line length.
std::string blankBatterLine(int slotNumber);
std::string blankPitcherLine(int slotNumber);
// The same from the two characters that stand in a line's slot place.
std::string blankLine(const std::string& slotText, bool pitcher);

// Replaces every roster line by the lines of the blank roster.
void buildBlankRoster(LineList& roster, const std::string& defenseWord);

} // namespace zub
