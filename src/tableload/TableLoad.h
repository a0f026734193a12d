// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The one call the editor's Load makes for a spreadsheet file: a team's own
// table, or a statistics table of one team built into a roster; and how a
// file is told to be a spreadsheet at all.

#include "FindingError.h"
#include "LineStore.h"
#include "SeasonTeam.h"

#include <string>
#include <string_view>

namespace zub {

// Whether a file name names a spreadsheet (it ends in ".csv", in any letter
// case) rather than a team file.
bool namesTable(std::string_view fileName);

// A statistics table of several teams, which holds no one roster: the
// finding that says so, and the teams to choose from, so that the window
// can say how.
class TeamChoiceError : public FindingError {
public:
    TeamChoiceError(Finding finding, TeamChoice choice);
    const TeamChoice& choice() const { return m_choice; }

private:
    TeamChoice m_choice;
};

// What a file holds, as far as a spreadsheet goes: a team's table (its header
// row is the team columns, whatever the file's name), another table (a file
// named as a spreadsheet, but not a team's: statistics), or neither (a team
// file, as far as this can tell).
enum class SpreadsheetKind { None, TeamTable, OtherTable };

// Reads no more than the file's first row. A file named as a spreadsheet
// that cannot be read throws what readCsvFile throws; any other file that
// cannot be read as a table is None.
SpreadsheetKind spreadsheetKindOf(const std::string& fileName);

// The roster a spreadsheet file gives, read once. A team's table (its header
// row is the team columns) is read back line for line; any other table is
// taken as the statistics of one team and built as a season build builds
// it. Throws what the reads throw, TeamChoiceError for a table of several
// teams, and FindingError with the build's first error for another table
// that gives no roster.
LineStore rosterFromTableFile(const std::string& fileName);

} // namespace zub
