// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerSwitch.h"

#include "BlankRoster.h"
#include "Chars.h"
#include "IntConv.h"
#include "ReorderSlots.h"
#include "SlotNumber.h"

#include <string_view>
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
        const std::string_view line = roster.get(i);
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

    // The search has read characters 1 and 2 of every player line and
    // character 1 of every other, so the renumbering cannot fail: the
    // roster changes wholly.
    std::string first(roster.get(firstIndex));
    std::string second(roster.get(secondIndex));
    LineList::ChangeBatch batch(roster);
    roster.put(firstIndex, std::move(second));
    roster.put(secondIndex, std::move(first));
    renumberSlots(roster);
    return {};
}

std::string slotNotFoundMessage(int slotNumber) {
    // In the form the roster list shows it ("05"), when it is one digit.
    const std::string number =
        slotNumber >= 0 && slotNumber <= 9 ? twoDigitSlot(slotNumber) : std::to_string(slotNumber);
    return "Slot " + number + " was not found.";
}

} // namespace zub
