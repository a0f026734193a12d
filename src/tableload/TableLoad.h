// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The one call the editor's Load makes for a spreadsheet file: a team's own
// table, or a statistics table of one team built into a roster.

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

// The roster a spreadsheet file gives, read once. A team's table (its header
// row is the team columns) is read back line for line; any other table is
// taken as the statistics of one team and built as a season build builds
// it. Throws what the reads throw, TeamChoiceError for a table of several
// teams, and FindingError with the build's first error for another table
// that gives no roster.
LineStore rosterFromTableFile(const std::string& fileName);

} // namespace zub
