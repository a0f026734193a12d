// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReorderSlots.h"

#include "BlankRoster.h"
#include "Chars.h"

#include <utility>

namespace zub {

std::vector<std::string> renumberedLines(std::vector<std::string> lines) {
    int number = 1;
    for (std::string& line : lines) {
        if (charAt(line, 1) == '*')
            continue;
        putChars(line, 1, twoDigitSlot(number));
        ++number;
    }
    return lines;
}

void reorderSlots(LineList& roster) {
    writeRenumbered(roster, roster.lines());
}

void writeRenumbered(LineList& roster, std::vector<std::string> lines) {
    lines = renumberedLines(std::move(lines));
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<std::size_t>(i)][0] != '*')
            roster.put(i, std::move(lines[static_cast<std::size_t>(i)]));
    }
}

} // namespace zub
