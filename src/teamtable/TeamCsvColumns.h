// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The columns of a team's table, shared by its two directions (a line to a
// row, TeamLineToRow.cpp; a row to a line, TeamRowToLine.cpp): the header,
// which entry field each player column holds, where the team line's values
// stand, and the kinds of rows.

#include "BlankRoster.h"
#include "EntryLayout.h"
#include "TeamCsvRow.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zub::teamcsv {

// clang-format off
inline constexpr std::array<std::string_view, kTeamCsvColumns> kHeader{
    "Kind", "Slot", "Pos", "Name", "AB", "INN", "H", "2B", "3B", "HR", "BB", "SO", "RBI", "ERA",
    "B", "T", "DEF/ERR", "W", "SB", "L", "CS", "S", "Gam", "ST", "HC",
    "Gam-P 1", "Gam-P 1 Pos", "Gam-P 2", "Gam-P 2 Pos", "Gam-P 3", "Gam-P 3 Pos",
    "Gam-P 4", "Gam-P 4 Pos", "League", "Division", "Year", "Team", "Line"};
// clang-format on

inline constexpr std::size_t kKind = 0, kSlot = 1, kDefense = 16, kLeague = 33, kDivision = 34,
                             kYear = 35, kTeam = 36, kLine = 37;

// A column of player values and the entry field (MaskEdit number) it holds
// in a batter line and in a pitcher line; 0 where that line has none. A
// Gam-P field fills two columns, its count and, in the next, its position.
struct PlayerColumn {
    std::size_t column;
    int batterField;
    int pitcherField;
};
// clang-format off
inline constexpr PlayerColumn kPlayerColumns[] = {
    {2, 1, 1},   {3, 2, 2},   {4, 3, 0},   {5, 0, 3},   {6, 4, 4},   {7, 5, 5},   {8, 6, 6},
    {9, 7, 7},   {10, 8, 8},  {11, 9, 9},  {12, 10, 0}, {13, 0, 10}, {14, 11, 0}, {15, 0, 11},
    {16, 12, 0}, {17, 0, 12}, {18, 13, 0}, {19, 0, 13}, {20, 14, 0}, {21, 0, 14}, {22, 15, 15},
    {23, 0, 26}, {24, 0, 24}, {25, 16, 0}, {27, 17, 0}, {29, 18, 0}, {31, 19, 0}};
// clang-format on

// What a player row's columns hold, in column order, worked out once for
// each kind of player from the table above: where each value stands in the
// line and how wide it is, and which columns that kind of player leaves
// empty (the other kind's, and the team line's).
struct PlayerStep {
    enum Kind : std::uint8_t { Number, Text, Char, GamP, Empty };
    std::size_t column;
    Kind kind;
    std::uint8_t first; // the line's column, from 0
    std::uint8_t width;
};
const std::vector<PlayerStep>& playerSteps(bool pitcher);

inline std::size_t playerLineLength(bool pitcher) {
    static const std::size_t batter = blankLine("00", false).size();
    static const std::size_t pitcherLength = blankLine("00", true).size();
    return pitcher ? pitcherLength : batter;
}

// The team line's fields stand where TeamHeader keeps them (League at 2,
// Division at 10, Year at 11-14, Team at 16-27), as wide as their entry
// fields; the defense word where the batter's DEF column is.
struct HeaderColumn {
    std::size_t column;
    int first;
    int field;
};
inline constexpr HeaderColumn kHeaderColumns[] = {
    {kLeague, 2, 20}, {kDivision, 10, 21}, {kYear, 11, 22}, {kTeam, 16, 23}};
inline constexpr int kDefenseField = 12;

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter of Windows-1252 beyond ASCII (accented letters, Š, Œ, Ž, Ÿ, ƒ).
inline bool isHighLetter(unsigned char c) {
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x83 || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

inline std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline constexpr std::string_view kKindNames[] = {"Team",   "Pitchers", "Bench",
                                                  "Batter", "Pitcher",  "Line"};

inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace zub::teamcsv
