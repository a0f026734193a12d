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
        EnableField,  // MaskEdit<field> is enabled and emptied
        DisableField, // MaskEdit<field> is disabled and emptied
        SetCaption,   // Label<label> reads `caption`
        ShowLabel,    // Label<label> is shown and names MaskEdit<field>
        HideLabel,    // Label<label> is hidden and names no field
    };
    Kind kind;
    int field = 0; // MaskEdit<field>: the field steps, and the field a shown label names
    int label = 0; // Label<label>: the label steps
    std::string_view caption = {};
};

// The steps in the order in which they run; the two batter types get the same.
std::span<const PlayerTypeStep> playerTypeSetup(PlayerType type);

} // namespace zub
