// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// One roster line as one row of a team's table, and back.
//
// A line the columns hold exactly, and that a spreadsheet cannot change, is
// written as values: a player line of the full layout with a two-digit slot,
// numbers right-aligned without leading zeros, a name with a letter that a
// spreadsheet will not take for a formula; the team header line, the
// "*Pitchers" line and the "*Bench" line as the blank roster has them but for
// their values. Any other line goes whole into the Line column between bars,
// "|...|", which keeps a spreadsheet from trimming it or taking it for a
// number or a date. Either way the row gives back the same bytes.

#include "CsvError.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

inline constexpr std::size_t kTeamCsvColumns = 38;

// The header row, in column order.
const std::array<std::string_view, kTeamCsvColumns>& teamCsvHeader();

// Where a line stands in the roster, as the Kind column says it.
enum class TeamRowKind { Team, Pitchers, Bench, Batter, Pitcher, Line };

// The kinds of a roster's lines in order: line 0 beginning "*" is the team
// line, "*Pitchers..." and "*Bench..." open their sections, other "*" lines
// are plain lines, and the rest are batters or pitchers by their section.
class TeamRowKinds {
public:
    TeamRowKind next(std::string_view line);

private:
    std::size_t m_index = 0;
    bool m_pitchers = false;
};

// The row for `line` (Windows-1252 bytes), into `row` (resized to the
// columns; UTF-8 fields).
void teamLineToRow(std::string_view line, TeamRowKind kind, std::vector<std::string>& row);

// The line a row gives (Windows-1252 bytes). The fields are taken without
// their surrounding spaces, as a spreadsheet may have padded or stripped
// them. Throws CsvError(fileName, rowNumber, column from 1, ...) for a row
// that gives no line, naming the column and quoting its value.
std::string teamRowToLine(std::span<const std::string_view> row, const std::string& fileName,
                          std::size_t rowNumber);
// The same into `line`, whose room is kept from row to row.
void teamRowToLine(std::span<const std::string_view> row, const std::string& fileName,
                   std::size_t rowNumber, std::string& line);

} // namespace zub
