// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Player Switch (Button3Click once the Switch Player dialog has closed with
// "Switch"): exchanges the lines of two slots, then renumbers every slot.

#include "LineList.h"

#include <optional>
#include <string>

namespace zub {

// The mask of the Switch Player dialog's two slot number fields.
inline constexpr char kSlotNumberMask[] = "!99;1;_";

struct PlayerSwitchResult {
    // The slot number that no player line carries; the switch was refused and
    // the roster is unchanged.
    std::optional<int> notFound;
};

// `firstText` and `secondText` are the dialog fields' two-character texts,
// converted in that order. When several lines carry a number the last one is
// taken. Every error (a field or a player line that is not a number, a player
// line shorter than 2 characters, an empty line) is thrown before anything is
// written, and the search checks every line the renumbering reads, so the
// roster changes wholly or not at all.
PlayerSwitchResult playerSwitch(LineList& roster, const std::string& firstText,
                                const std::string& secondText);

// The message box text for a slot number that matched no player line.
std::string slotNotFoundMessage(int slotNumber);

} // namespace zub
