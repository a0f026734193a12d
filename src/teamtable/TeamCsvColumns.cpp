// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamCsvColumns.h"

#include <stdexcept>

namespace zub::teamcsv {

namespace {

// The walk that builds the steps knows a value by ValueKind, the line's reader and writer by
// PlayerStep::Kind. GamP leaves the switch for the last return, so every path returns a kind.
PlayerStep::Kind kindOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Number:
        return PlayerStep::Number;
    case ValueKind::Text:
        return PlayerStep::Text;
    case ValueKind::Letter:
        return PlayerStep::Char;
    case ValueKind::GamP:
        break;
    }
    return PlayerStep::GamP;
}

// Walks the format's values with a running column that starts after Slot. Both kinds of player
// move it alike, so their lists agree on the columns and differ only in which are Empty. A value
// with two captions at columns n and n+1 gives a pitcher Empty at n and the value at n+1.
std::vector<PlayerStep> stepsOf(bool pitcher) {
    std::vector<PlayerStep> steps;
    std::size_t column = kSlot + 1;
    for (const ValueFormat& value : kPlayerValues) {
        // A Gam-P the player has makes one step, at its count; whoever reads the step takes the
        // position from the column after it.
        const std::size_t span = value.kind == ValueKind::GamP ? 2 : 1;
        // The column (or the two of a Gam-P) of one kind of player's value.
        const auto add = [&](bool whose) {
            const Columns& columns = columnsOf(value, whose);
            if (whose == pitcher && columns.exists())
                steps.push_back({column, kindOf(value.kind),
                                 static_cast<std::uint8_t>(columns.first - 1),
                                 static_cast<std::uint8_t>(columns.width())});
            else
                for (std::size_t k = 0; k < span; ++k)
                    steps.push_back({column + k, PlayerStep::Empty, 0, 0});
            // Moves on for the other kind's value too, or every later column would shift.
            column += span;
        };
        const bool both = value.batter.exists() && value.pitcher.exists();
        // One shared column, filled from this kind's own place in the line.
        if (both && value.batterCaption == value.pitcherCaption) {
            add(pitcher);
            continue;
        }
        if (value.batter.exists())
            add(false);
        if (value.pitcher.exists())
            add(true);
    }
    // The values must use up columns 2 to 32 exactly, or the team's columns would be read as
    // player values.
    if (column != kLeague)
        throw std::logic_error("the team table's header does not follow the player values");
    // Listed as Empty so that a player row with a team value is refused.
    for (const std::size_t teamColumn : {kLeague, kDivision, kYear, kTeam})
        steps.push_back({teamColumn, PlayerStep::Empty, 0, 0});
    return steps;
}

} // namespace

const std::vector<PlayerStep>& playerSteps(bool pitcher) {
    // Built at the first call and shared after that; the bool is the index, batter 0 and pitcher
    // 1.
    static const std::array<std::vector<PlayerStep>, 2> steps{stepsOf(false), stepsOf(true)};
    return steps[pitcher];
}

} // namespace zub::teamcsv
