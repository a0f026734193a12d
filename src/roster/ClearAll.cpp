// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ClearAll.h"

#include "BlankRoster.h"

namespace zub {

std::string clearAllDefenseWord(const std::string& defenseWord) {
    return defenseWord == "DEF" ? "DEF" : "ERR";
}

void clearAllRoster(LineList& roster, const std::string& defenseWord) {
    buildBlankRoster(roster, clearAllDefenseWord(defenseWord));
}

} // namespace zub
