// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "BlankRoster.h"

#include <vector>

namespace zub {

static const char kBatterColumnHeadings[] =
    "AB Hit  2B  3B  HR  BB  SO RBI B %%% SB CS Gam Gam-P Gam-P Gam-P Gam-P";

// The batter column headings from character 29 on, with the defense word in place.
static std::string batterColumnHeadings(const std::string& defenseWord) {
    std::string headings = kBatterColumnHeadings;
    headings.replace(headings.find("%%%"), 3, defenseWord.substr(0, 3));
    return headings;
}

std::string firstHeaderLine(const std::string& defenseWord) {
    return "*" + std::string(27, ' ') + batterColumnHeadings(defenseWord);
}

std::string pitcherHeaderLine() {
    return "*Pitchers                  Inn Hit  2B  3B  HR  BB  SO ERA T   W  L  S Gam  St";
}

std::string benchHeaderLine(const std::string& defenseWord) {
    return "*Bench" + std::string(22, ' ') + batterColumnHeadings(defenseWord);
}

std::string twoDigitSlot(int slotNumber) {
    // 0 takes a leading "0" too, so the text always fills characters 1 and 2.
    if (slotNumber >= 0 && slotNumber <= 9)
        return {'0', static_cast<char>('0' + slotNumber)};
    // Reorder Slots numbers every line of a roster, a million of them too:
    // the leading digits of a positive number come without a text of it.
    if (slotNumber > 0) {
        while (slotNumber >= 100)
            slotNumber /= 10;
        return {static_cast<char>('0' + slotNumber / 10), static_cast<char>('0' + slotNumber % 10)};
    }
    return std::to_string(slotNumber).substr(0, 2);
}

std::string blankLine(const std::string& slotText, bool pitcher) {
    return slotText + std::string(pitcher ? 79 : 96, ' ');
}

std::string blankBatterLine(int slotNumber) {
    return blankLine(twoDigitSlot(slotNumber), false);
}

std::string blankPitcherLine(int slotNumber) {
    return blankLine(twoDigitSlot(slotNumber), true);
}

void buildBlankRoster(LineList& roster, const std::string& defenseWord) {
    std::vector<std::string> lines;
    lines.reserve(37);
    lines.push_back(firstHeaderLine(defenseWord));
    for (int slot = 1; slot <= 9; ++slot)
        lines.push_back(blankBatterLine(slot));
    lines.push_back(pitcherHeaderLine());
    for (int slot = 10; slot <= 23; ++slot)
        lines.push_back(blankPitcherLine(slot));
    lines.push_back(benchHeaderLine(defenseWord));
    for (int slot = 24; slot <= 34; ++slot)
        lines.push_back(blankBatterLine(slot));
    roster.assign(std::move(lines));
}

} // namespace zub
