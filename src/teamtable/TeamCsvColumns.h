// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The columns of a team's table, shared by its two directions (a line to a
// row, TeamLineToRow.cpp; a row to a line, TeamRowToLine.cpp): the header,
// which value of the team format each player column holds, where the team
// line's values stand, and the kinds of rows.

#include "AsciiText.h"
#include "BlankRoster.h"
#include "Cp1252.h"
#include "TeamCsvRow.h"
#include "TeamFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub::teamcsv {

using zub::sameIgnoringCase;
using zub::trimmed;

// clang-format off
inline constexpr std::array<std::string_view, kTeamCsvColumns> kHeader{
    "Kind", "Slot", "Pos", "Name", "AB", "INN", "H", "2B", "3B", "HR", "BB", "SO", "RBI", "ERA",
    "B", "T", "DEF/ERR", "W", "SB", "L", "CS", "S", "Gam", "ST", "HC",
    "Gam-P 1", "Gam-P 1 Pos", "Gam-P 2", "Gam-P 2 Pos", "Gam-P 3", "Gam-P 3 Pos",
    "Gam-P 4", "Gam-P 4 Pos", "League", "Division", "Year", "Team", "Line"};
// clang-format on

inline constexpr std::size_t kKind = 0, kSlot = 1, kDefense = 16, kLeague = 33, kDivision = 34,
                             kYear = 35, kTeam = 36, kLine = 37;

// What a player row's columns hold, in column order, worked out once for
// each kind of player from the format's value columns (kPlayerValues), whose
// order the header follows: a value both kinds of player hold under one
// caption takes one column, one whose captions differ a column for each
// (batter's first), a Gam-P two (its count, then its position). Each step
// says where its value stands in the line and how wide it is, or that that
// kind of player leaves the column empty (the other kind's, and the team
// line's).
struct PlayerStep {
    enum Kind : std::uint8_t { Number, Text, Char, GamP, Empty };
    std::size_t column;
    Kind kind;
    std::uint8_t first; // the line's column, from 0
    std::uint8_t width;
};
const std::vector<PlayerStep>& playerSteps(bool pitcher);

inline std::size_t playerLineLength(bool pitcher) {
    return static_cast<std::size_t>(lineLength(pitcher));
}

// The team line's fields stand where the team header keeps them
// (kTeamHeaderFields), the defense word in its columns.
struct HeaderColumn {
    std::size_t column;
    int first;
    std::size_t width;
};
constexpr HeaderColumn headerColumn(std::size_t column, TeamHeaderField field) {
    const Columns& c = kTeamHeaderFields[field].columns;
    return {column, c.first, static_cast<std::size_t>(c.width())};
}
inline constexpr HeaderColumn kHeaderColumns[] = {
    headerColumn(kLeague, kLeagueField), headerColumn(kDivision, kDivisionField),
    headerColumn(kYear, kYearField), headerColumn(kTeam, kTeamCodeField)};

inline constexpr std::string_view kKindNames[] = {"Team",   "Pitchers", "Bench",
                                                  "Batter", "Pitcher",  "Line"};

} // namespace zub::teamcsv
