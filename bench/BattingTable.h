// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A generated batting table in the baseball databank's layout, for the
// season build benchmarks: season after season of 30 teams with 40 rows
// each, players who stay with a team for years, and in every team-year four
// players traded in (their second stint) from the next team.

#include <cstdint>
#include <string>

namespace zub::bench {

inline constexpr int kBattingFirstYear = 1901;
inline constexpr int kBattingRowsPerTeam = 40;
inline constexpr int kBattingTeams = 30;

// The databank's three-letter teamID of team `index` (0 to 29).
std::string battingTeamId(int index);

// A well-mixed 64-bit value of `x`, the generators' one source of chance.
std::uint64_t mix(std::uint64_t x);
// The playerID of a team's `row` in `year`.
std::string playerId(int team, int row, int year);

// Writes the header and `rows` rows, year after year from the first; the
// same seed of values whatever the count, so a longer table begins as a
// shorter one.
void writeBattingTable(const std::string& path, int rows);

} // namespace zub::bench
