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
    // Each player line's place is also counted: the number the renumbering
    // will give it.
    int firstIndex = -1;
    int secondIndex = -1;
    int firstPlace = 0;
    int secondPlace = 0;
    int place = 0;
    for (int i = 0; i < roster.count(); ++i) {
        const std::string_view line = roster.get(i);
        if (charAt(line, 1) == '*')
            continue;
        const int slot = slotNumberOf(line);
        ++place;
        if (slot == firstSlot) {
            firstIndex = i;
            firstPlace = place;
        }
        if (slot == secondSlot) {
            secondIndex = i;
            secondPlace = place;
        }
    }
    if (firstIndex < 0)
        return {firstSlot};
    if (secondIndex < 0)
        return {secondSlot};

    // The search has read characters 1 and 2 of every player line and
    // character 1 of every other, so the renumbering cannot fail: the
    // roster changes wholly.
    // Each line goes to its new place already carrying the number it gets
    // there, so a switch that leaves every byte as it was (two slots of the
    // same text) changes no line on the way.
    std::string first(roster.get(firstIndex));
    std::string second(roster.get(secondIndex));
    first.replace(0, 2, twoDigitSlot(secondPlace));
    second.replace(0, 2, twoDigitSlot(firstPlace));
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
