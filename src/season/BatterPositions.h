// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A batter's positions as his roster line writes them: Pos, the four Gam-P
// columns, and the errors in the defense column, from his games and errors
// at each position.

#include "FieldPositions.h"
#include "SeasonTotals.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zub {

using PositionGames = std::array<std::int64_t, kFieldPositionCount>;

// His games at each position: the appearances table's where the build read
// one, else the fielding table's. The outfield as one (OF) only where he has
// no games split into LF, CF and RF, which it would count twice.
PositionGames positionGames(const PlayerFielding& player, bool appearances);

// His errors at every position, the outfield counted once as above.
std::int64_t errorsOf(const PlayerFielding& player);

// The scoring number of the place in the field he played most (ties: the
// lower number); none when he played none (a designated hitter only).
std::optional<int> mostPlayedNumber(const PositionGames& games);

// Writes Pos (a number, or blank for none) and the Gam-P columns, most games
// first ("155-4"). False, and nothing written, when a count is wider than
// its column.
bool putPositions(std::string& line, std::optional<int> pos, const PositionGames& games);

} // namespace zub
