// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The starting nine of a team and their batting order, from the games each
// batter played at each position and his batting totals.
//
// The eight places in the field: the largest number of games any remaining
// batter played at any open place goes first (ties: more at-bats, then the
// earlier name, then the lower scoring number), and again until every place
// is taken, so that each place goes to the batter who played it most unless
// he played another place even more. A place nobody played goes to the
// remaining batter with the most at-bats. The ninth: with a designated
// hitter the remaining batter with the most games as one (else the most
// at-bats); without, the remaining batter with the most at-bats.
//
// The batting order: the three with the most runs batted in bat third,
// fourth and fifth (the most fourth, the next third), of the others the one
// most often on base and stealing (hits, walks and stolen bases) leads off
// and the one with the most at-bats bats second, and the rest follow by
// at-bats.

#include "FieldPositions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zub {

struct LineupCandidate {
    // Games at each position; for LF, CF and RF the outfield games of a
    // table that does not split them count at each.
    std::array<std::int64_t, kFieldPositionCount> games{};
    std::int64_t atBats = 0;
    std::int64_t runsBattedIn = 0;
    std::int64_t stolenBases = 0;
    std::int64_t hits = 0;
    std::int64_t walks = 0;
    std::string name; // for ties, so the order never depends on the tables' row order
};

struct LineupSpot {
    std::size_t player;                   // index into the candidates
    std::optional<FieldPosition> playing; // his place; DH for the designated hitter; none
                                          // for a ninth batter without one
};

struct Lineup {
    std::vector<LineupSpot> nine;            // in batting order
    std::vector<FieldPosition> nobodyPlayed; // places filled by the most at-bats
};

Lineup chooseLineup(std::span<const LineupCandidate> players, bool designatedHitter);

} // namespace zub
