// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The 25 entry fields: which MaskEdit shows which value of the team format
// (TeamFormat.h: mask, captions, columns), under which labels. The window
// builds its fields from this table; reading and applying a player line walk
// it. Rows are in the order in which a player line is read into the fields
// and written back.

#include "PlayerType.h"
#include "TeamFormat.h"

#include <array>
#include <string_view>

namespace zub {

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

inline constexpr int kEntryFieldCount = 25;
inline constexpr int kPlayerFieldCount = 21;

// A player field: the format's value column, shown in MaskEdit<number> under
// its labels.
constexpr FieldLayout playerField(int number, int batterLabel, int pitcherLabel,
                                  const ValueFormat& value) {
    return {number,       value.mask,          maskWidth(value.mask), value.emptyText,
            batterLabel,  value.batterCaption, pitcherLabel,          value.pitcherCaption,
            value.batter, value.pitcher};
}
// A team header field: line 0 holds it (TeamHeader), no player column.
constexpr FieldLayout headerField(int number, int label, const HeaderFieldFormat& field) {
    return {number,
            field.mask,
            maskWidth(field.mask),
            field.emptyText,
            label,
            field.caption,
            label,
            field.caption,
            {},
            {}};
}

// clang-format off
inline constexpr std::array<FieldLayout, kEntryFieldCount> kEntryLayout{{
    // MaskEdit number, batter label, pitcher label, what it holds
    playerField(1,  23, 23, kPlayerValues[kPosValue]),
    playerField(2,  1,  1,  kPlayerValues[kNameValue]),
    playerField(3,  2,  2,  kPlayerValues[kAtBatsValue]),
    playerField(4,  3,  3,  kPlayerValues[kHitsValue]),
    playerField(5,  4,  4,  kPlayerValues[kDoublesValue]),
    playerField(6,  5,  5,  kPlayerValues[kTriplesValue]),
    playerField(7,  6,  6,  kPlayerValues[kHomeRunsValue]),
    playerField(8,  7,  7,  kPlayerValues[kWalksValue]),
    playerField(9,  8,  8,  kPlayerValues[kStrikeOutsValue]),
    playerField(10, 9,  9,  kPlayerValues[kRbiValue]),
    playerField(11, 10, 10, kPlayerValues[kHandValue]),
    // Label11 shows the defense word, "DEF" until the user toggles it.
    playerField(12, 11, 27, kPlayerValues[kDefenseValue]),
    playerField(13, 12, 12, kPlayerValues[kStolenBasesValue]),
    playerField(14, 13, 13, kPlayerValues[kCaughtStealingValue]),
    playerField(15, 18, 18, kPlayerValues[kGamesValue]),
    playerField(26, 26, 26, kPlayerValues[kStartsValue]),
    playerField(24, 24, 24, kPlayerValues[kHcValue]),
    playerField(16, 14, 14, kPlayerValues[kGamP1Value]),
    playerField(17, 15, 15, kPlayerValues[kGamP2Value]),
    playerField(18, 16, 16, kPlayerValues[kGamP3Value]),
    playerField(19, 17, 17, kPlayerValues[kGamP4Value]),
    headerField(20, 19, kTeamHeaderFields[kLeagueField]),
    headerField(21, 20, kTeamHeaderFields[kDivisionField]),
    headerField(22, 21, kTeamHeaderFields[kYearField]),
    headerField(23, 22, kTeamHeaderFields[kTeamCodeField]),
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
