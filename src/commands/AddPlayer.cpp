// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "AddPlayer.h"

#include "BlankRoster.h"
#include "SlotNumber.h"
#include "TeamFormat.h"

namespace zub {

namespace {
// The section header lines and every slot of the format fill the roster.
constexpr int kFullRoster = static_cast<int>(kSections.size()) + kLastSlot;
} // namespace

AddPlayerResult addPlayer(LineList& roster) {
    if (roster.count() >= kFullRoster)
        return {true, -1};

    const int last = roster.count() - 1;
    const int slot = slotNumberOf(roster.get(last)) + 1;
    roster.add(blankBatterLine(slot));
    return {false, last + 1};
}

} // namespace zub
