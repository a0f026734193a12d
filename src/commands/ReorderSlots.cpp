// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReorderSlots.h"

#include "BlankRoster.h"
#include "Chars.h"
#include "TeamFormat.h"

namespace zub {

void reorderSlots(LineList& roster) {
    // Character 1 of every line is read, the slot's last character of a
    // player line is written: both must be there before anything is
    // written. Only a line shorter than the slot can fail, so the others'
    // characters are not read here: on a long roster this pass costs the
    // line lengths only.
    constexpr auto kSlotEnd = static_cast<std::size_t>(kSlotColumns.last);
    for (int i = 0; i < roster.count(); ++i) {
        const std::string_view line = roster.get(i);
        if (line.size() < kSlotEnd && charAt(line, 1) != '*')
            charAt(line, kSlotColumns.last);
    }
    renumberSlots(roster);
}

void renumberSlots(LineList& roster) {
    // The view hears of the whole renumbering once.
    LineList::ChangeBatch batch(roster);
    int number = 1;
    for (int i = 0; i < roster.count(); ++i) {
        if (roster.get(i)[0] == '*')
            continue;
        roster.patch(i, kSlotColumns.first, twoDigitSlot(number));
        ++number;
    }
}

} // namespace zub
