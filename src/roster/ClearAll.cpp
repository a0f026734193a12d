// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ClearAll.h"

#include "BlankRoster.h"

namespace zub {

std::string clearAllDefenseWord(const std::string& label11Caption) {
    return label11Caption == "DEF" ? "DEF" : "ERR";
}

void clearAllRoster(LineList& roster, const std::string& label11Caption) {
    buildBlankRoster(roster, clearAllDefenseWord(label11Caption));
}

} // namespace zub
