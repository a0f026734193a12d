// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ClearAll.h"

#include "BlankRoster.h"
#include "TeamFormat.h"

namespace zub {

std::string clearAllDefenseWord(const std::string& defenseWord) {
    return std::string(defenseWord == kDefenseWords[0] ? kDefenseWords[0] : kDefenseWords[1]);
}

void clearAllRoster(LineList& roster, const std::string& defenseWord) {
    buildBlankRoster(roster, clearAllDefenseWord(defenseWord));
}

} // namespace zub
