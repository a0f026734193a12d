// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerSwitch.h"

#include "BlankRoster.h"
#include "Chars.h"
#include "IntConv.h"
#include "ReorderSlots.h"
#include "SlotNumber.h"

#include <utility>

namespace zub {

PlayerSwitchResult playerSwitch(LineList& roster, const std::string& firstText,
                                const std::string& secondText) {
    const int firstSlot = strToInt(firstText);
    const int secondSlot = strToInt(secondText);

    // The search runs to the end, so a later line with the same number wins
    // and every player line is converted, wherever it stands.
    int firstIndex = -1;
    int secondIndex = -1;
    for (int i = 0; i < roster.count(); ++i) {
        const std::string& line = roster.get(i);
        if (charAt(line, 1) == '*')
            continue;
        const int slot = slotNumberOf(line);
        if (slot == firstSlot)
            firstIndex = i;
        if (slot == secondSlot)
            secondIndex = i;
    }
    if (firstIndex < 0)
        return {firstSlot};
    if (secondIndex < 0)
        return {secondSlot};

    std::vector<std::string> lines = roster.lines();
    std::swap(lines[static_cast<std::size_t>(firstIndex)],
              lines[static_cast<std::size_t>(secondIndex)]);
    writeRenumbered(roster, std::move(lines));
    return {};
}

std::string slotNotFoundMessage(int slotNumber) {
    // In the form the roster list shows it ("05"), when it is one digit.
    const std::string number =
        slotNumber >= 0 && slotNumber <= 9 ? twoDigitSlot(slotNumber) : std::to_string(slotNumber);
    return "Slot " + number + " was not found.";
}

} // namespace zub
