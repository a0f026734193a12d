// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Rosters the command tests start from, and the error text a command ended
// with.

#include "BlankRoster.h"
#include "ErrorOf.h"
#include "Errors.h"
#include "LineList.h"

#include <string>
#include <vector>

namespace zub::test {

inline std::vector<std::string> blankLines(const std::string& word = "DEF") {
    LineList roster;
    buildBlankRoster(roster, word);
    return roster.lines();
}

// Index of a slot's line in the blank roster.
inline int blankIndexOf(int slot) {
    return slot <= 9 ? slot : slot <= 23 ? slot + 1 : slot + 2;
}

// The blank roster without the pitcher line of slot 15: 36 lines, slot 34 last.
inline std::vector<std::string> withoutSlot15() {
    std::vector<std::string> lines = blankLines();
    lines.erase(lines.begin() + blankIndexOf(15));
    return lines;
}

} // namespace zub::test
