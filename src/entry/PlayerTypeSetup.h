// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What RadioButton1Click does for a Player Type, as an ordered list of steps
// that the window carries out on its controls: the type-specific fields are
// enabled or disabled and emptied, the captions follow the type, and one of
// Label11 / Label27 is shown above MaskEdit12. Nothing else changes.

#include "PlayerType.h"

#include <span>
#include <string_view>

namespace zub {

struct PlayerTypeStep {
    enum class Kind {
        Field,   // MaskEdit<number>: enabled = on, then set to the empty text
        Caption, // Label<number> takes caption
        Visible, // Label<number> shown = on
    };
    Kind kind;
    int number;
    bool on;
    std::string_view caption;
};

// The steps in the order in which they run; the two batter types get the same.
std::span<const PlayerTypeStep> playerTypeSetup(PlayerType type);

} // namespace zub
