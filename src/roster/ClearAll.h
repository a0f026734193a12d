// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster half of Clear All (Button5Click): the blank roster again, its
// batter section headers in the word that Label11's caption shows. The window
// re-applies the Player Type, empties the entry fields and disables "Apply".

#include "LineList.h"

#include <string>

namespace zub {

// "DEF" when the word shown is exactly "DEF", otherwise "ERR".
std::string clearAllDefenseWord(const std::string& defenseWord);

void clearAllRoster(LineList& roster, const std::string& defenseWord);

} // namespace zub
