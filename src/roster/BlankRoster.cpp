// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "BlankRoster.h"

#include "TeamFormat.h"

#include <vector>

namespace zub {

std::string firstHeaderLine(const std::string& defenseWord) {
    return sectionHeaderLine(kStartersSection, defenseWord);
}

std::string pitcherHeaderLine() {
    return sectionHeaderLine(kPitchersSection, {});
}

std::string benchHeaderLine(const std::string& defenseWord) {
    return sectionHeaderLine(kBenchSection, defenseWord);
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
    return slotText +
           std::string(static_cast<std::size_t>(lineLength(pitcher) - kSlotColumns.width()), ' ');
}

std::string blankBatterLine(int slotNumber) {
    return blankLine(twoDigitSlot(slotNumber), false);
}

std::string blankPitcherLine(int slotNumber) {
    return blankLine(twoDigitSlot(slotNumber), true);
}

void buildBlankRoster(LineList& roster, const std::string& defenseWord) {
    std::vector<std::string> lines;
    lines.reserve(kSections.size() + kLastSlot);
    for (const SectionFormat& section : kSections) {
        lines.push_back(sectionHeaderLine(section, defenseWord));
        for (int slot = section.firstSlot; slot < section.firstSlot + section.slotCount; ++slot)
            lines.push_back(blankLine(twoDigitSlot(slot), section.pitcher));
    }
    roster.assign(std::move(lines));
}

} // namespace zub
