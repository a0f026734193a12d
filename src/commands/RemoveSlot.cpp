// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "RemoveSlot.h"

#include "Chars.h"
#include "SlotNumber.h"
#include "TeamFormat.h"

namespace zub {

namespace {
// The starting batters' slots stay.
constexpr int kFirstRemovableSlot = kStartersSection.firstSlot + kStartersSection.slotCount;
} // namespace

int removeSlot(LineList& roster, int selected) {
    if (selected == -1)
        return selected;
    const std::string_view line = roster.get(selected);
    if (charAt(line, 1) == '*')
        return selected;
    if (slotNumberOf(line) < kFirstRemovableSlot)
        return selected;

    roster.del(selected);
    return selected < roster.count() ? selected : -1;
}

} // namespace zub
