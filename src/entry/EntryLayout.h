// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The 25 entry fields: mask, width, label and the columns of each layout. The
// window builds its fields from this table; reading and applying a player line
// walk it. Rows are in the order in which a player line is read into the
// fields and written back.

#include "PlayerType.h"

#include <array>
#include <string_view>

namespace zub {

// A run of characters of a player line, 1-based and inclusive.
struct Columns {
    int first = 0; // 0: the layout has no column for the field (it is disabled)
    int last = 0;
    // The column is read and written only when the line reaches its last
    // character (the later Gam-P values of a batter, HC of a pitcher).
    bool optional = false;

    constexpr bool exists() const { return first > 0; }
    // Whether a line of `length` characters holds the column: a column that
    // is not optional always counts, and a line too short for it is an error.
    constexpr bool inLineOf(int length) const { return !optional || length >= last; }
};

struct FieldLayout {
    int number; // MaskEdit<number>
    std::string_view mask;
    int width;
    std::string_view emptyText; // what the field reads with every position empty
    int batterLabel;
    std::string_view batterCaption;
    int pitcherLabel; // differs from batterLabel only above MaskEdit12
    std::string_view pitcherCaption;
    Columns batter;
    Columns pitcher;
};

inline constexpr std::string_view kGamPMask = "!999\\-A;1;_";
inline constexpr int kEntryFieldCount = 25;
inline constexpr int kPlayerFieldCount = 21;

// clang-format off
inline constexpr std::array<FieldLayout, kEntryFieldCount> kEntryLayout{{
    // number, mask, width, empty text, batter label/caption, pitcher label/caption, batter, pitcher
    {1,  "!99;1;_",                 2,  "  ",                 23, "Pos",  23, "Pos",  {7, 8},   {7, 8}},
    {2,  "!cccccccccccccccccc;1;_", 18, "                  ", 1,  "Name", 1,  "Name", {10, 27}, {10, 27}},
    {3,  "!999;1;_",                3,  "   ",                2,  "AB",   2,  "INN",  {28, 30}, {28, 30}},
    {4,  "!999;1;_",                3,  "   ",                3,  "H",    3,  "H",    {32, 34}, {32, 34}},
    {5,  "!999;1;_",                3,  "   ",                4,  "2B",   4,  "2B",   {36, 38}, {36, 38}},
    {6,  "!999;1;_",                3,  "   ",                5,  "3B",   5,  "3B",   {40, 42}, {40, 42}},
    {7,  "!999;1;_",                3,  "   ",                6,  "HR",   6,  "HR",   {44, 46}, {44, 46}},
    {8,  "!999;1;_",                3,  "   ",                7,  "BB",   7,  "BB",   {48, 50}, {48, 50}},
    {9,  "!999;1;_",                3,  "   ",                8,  "SO",   8,  "SO",   {52, 54}, {52, 54}},
    {10, "!999;1;_",                3,  "   ",                9,  "RBI",  9,  "ERA",  {56, 58}, {56, 58}},
    {11, "!A;1;_",                  1,  " ",                  10, "B",    10, "T",    {60, 60}, {60, 60}},
    // Label11 shows the defense word, "DEF" until the user toggles it.
    {12, "!999;1;_",                3,  "   ",                11, "DEF",  27, "W",    {62, 64}, {62, 64}},
    {13, "!999;1;_",                3,  "   ",                12, "SB",   12, "L",    {65, 67}, {65, 67}},
    {14, "!999;1;_",                3,  "   ",                13, "CS",   13, "S",    {68, 70}, {68, 70}},
    {15, "!999;1;_",                3,  "   ",                18, "Gam",  18, "Gam",  {72, 74}, {72, 74}},
    {26, "!999;1;_",                3,  "   ",                26, "ST",   26, "ST",   {},       {76, 78}},
    {24, "!A;1;_",                  1,  " ",                  24, "HC",   24, "HC",   {},       {81, 81, true}},
    {16, kGamPMask,                 5,  "   - ",              14, "Gam-P", 14, "Gam-P", {76, 80}, {}},
    {17, kGamPMask,                 5,  "   - ",              15, "Gam-P", 15, "Gam-P", {82, 86, true}, {}},
    {18, kGamPMask,                 5,  "   - ",              16, "Gam-P", 16, "Gam-P", {88, 92, true}, {}},
    {19, kGamPMask,                 5,  "   - ",              17, "Gam-P", 17, "Gam-P", {94, 98, true}, {}},
    // The team header fields; line 0 holds them (TeamHeader), no player column.
    {20, "!a;1;_",                  1,  " ",                  19, "Lg",   19, "Lg",   {},       {}},
    {21, "!a;1;_",                  1,  " ",                  20, "Div",  20, "Div",  {},       {}},
    {22, "!9999;1;_",               4,  "    ",               21, "Year", 21, "Year", {},       {}},
    {23, "!aaaaaaaaaaaa;1;_",       12, "            ",       22, "Team Code", 22, "Team Code", {}, {}},
}};
// clang-format on

// The row of MaskEdit<number>; throws std::out_of_range for 25 or a number
// outside 1..26.
const FieldLayout& fieldLayout(int number);

// The columns of the layout of `type`, in the table's order, as reading and
// applying a player line of `length` characters go through them: visit(row,
// columns, inLine) for each field the layout has a column for, inLine telling
// whether the line holds it.
template <typename Visit> void forEachColumn(PlayerType type, int length, Visit&& visit) {
    const bool pitcher = isPitcher(type);
    for (const FieldLayout& row : kEntryLayout) {
        const Columns& columns = pitcher ? row.pitcher : row.batter;
        if (columns.exists())
            visit(row, columns, columns.inLineOf(length));
    }
}

inline bool isTeamHeaderField(int number) {
    return number >= 20 && number <= 23;
}

} // namespace zub
