// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "AddPlayer.h"

#include "BlankRoster.h"
#include "SlotNumber.h"

namespace zub {

namespace {
constexpr int kMostSlots = 34;
}

AddPlayerResult addPlayer(LineList& roster) {
    // Three section header lines and 34 slots fill the roster.
    if (roster.count() - 2 > kMostSlots)
        return {true, -1};

    const int last = roster.count() - 1;
    const int slot = slotNumberOf(roster.get(last)) + 1;
    roster.add(blankBatterLine(slot));
    return {false, last + 1};
}

} // namespace zub
