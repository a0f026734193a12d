// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReorderSlots.h"

#include "BlankRoster.h"
#include "Chars.h"

namespace zub {

void reorderSlots(LineList& roster) {
    // Character 1 of every line is read, character 2 of a player line is
    // written: both must be there before anything is written. Only a line
    // shorter than two characters can fail, so the others' characters are
    // not read here: on a long roster this pass costs the line lengths only.
    for (int i = 0; i < roster.count(); ++i) {
        const std::string_view line = roster.get(i);
        if (line.size() < 2 && charAt(line, 1) != '*')
            charAt(line, 2);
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
        roster.patch(i, 1, twoDigitSlot(number));
        ++number;
    }
}

} // namespace zub
