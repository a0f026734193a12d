// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The positions a player's games are counted at, as the databank's fielding
// table (POS) and appearances table (G_c, G_ss, ...) name them and as a
// roster line writes them (Pos: the scoring number; Gam-P: the number, or
// D for the designated hitter). And the seasons and leagues that used a
// designated hitter.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zub {

enum class FieldPosition { P, C, FirstBase, SecondBase, ThirdBase, Shortstop, LF, CF, RF, OF, DH };
inline constexpr std::size_t kFieldPositionCount = 11;

struct FieldPositionFormat {
    FieldPosition position;
    std::string_view fielding; // the fielding table's POS ("" : never there)
    std::string_view name;     // for messages
    int number;                // the scoring number for Pos; 0: none
    char code;                 // the Gam-P code
};

// The fielding table of older editions splits the outfield into LF, CF
// and RF as the appearances table does; the later editions write OF only,
// which a roster line writes as 8, the centre of the outfield, since Gam-P
// holds one digit for a position and no code for "some outfield".
// clang-format off
inline constexpr std::array<FieldPositionFormat, kFieldPositionCount> kFieldPositions{{
    {FieldPosition::P,          "P",  "pitcher",           1, '1'},
    {FieldPosition::C,          "C",  "catcher",           2, '2'},
    {FieldPosition::FirstBase,  "1B", "first baseman",     3, '3'},
    {FieldPosition::SecondBase, "2B", "second baseman",    4, '4'},
    {FieldPosition::ThirdBase,  "3B", "third baseman",     5, '5'},
    {FieldPosition::Shortstop,  "SS", "shortstop",         6, '6'},
    {FieldPosition::LF,         "LF", "left fielder",      7, '7'},
    {FieldPosition::CF,         "CF", "center fielder",    8, '8'},
    {FieldPosition::RF,         "RF", "right fielder",     9, '9'},
    {FieldPosition::OF,         "OF", "outfielder",        8, '8'},
    {FieldPosition::DH,         "",   "designated hitter", 0, 'D'},
}};
// clang-format on

constexpr const FieldPositionFormat& formatOf(FieldPosition p) {
    return kFieldPositions[static_cast<std::size_t>(p)];
}
constexpr std::size_t indexOf(FieldPosition p) {
    return static_cast<std::size_t>(p);
}

// The fielding table's POS ("SS", without case); nothing for another text.
std::optional<FieldPosition> positionOfFielding(std::string_view pos);

// The eight places in the field a lineup covers, in the order the scoring
// numbers give them.
inline constexpr std::array<FieldPosition, 8> kLineupPositions{
    FieldPosition::C,         FieldPosition::FirstBase, FieldPosition::SecondBase,
    FieldPosition::ThirdBase, FieldPosition::Shortstop, FieldPosition::LF,
    FieldPosition::CF,        FieldPosition::RF};

// Whether a league's lineups had a designated hitter that season: the
// American League from 1973, both major leagues in 2020 and from 2022.
// `league` is the databank's lgID ("AL", "NL"), compared without case.
bool usedDesignatedHitter(std::optional<int> year, std::string_view league);

} // namespace zub
