// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The rows of the tables that complete a team: the fielding and appearances
// tables' games and errors by player, and the teams table's names.
#include "SeasonBuilder.h"

#include "QuotedInput.h"
#include "SeasonRows.h"
#include "StatsNumbers.h"

#include <algorithm>

namespace zub {

using seasonrows::keep;
using seasonrows::trimmedField;

// Adds the rows of the completing tables to the builder's state. A row is first matched to a team
// by teamOfRow and skipped when that gives none. The columns come from the last entry of m_tables,
// so a table must be entered there before its rows are fed. Team names are kept from the first row
// for a team and year, while games and errors are summed by player and position.
void SeasonBuilder::addTeamRow(std::span<const std::string_view> fields, long row) {
    const std::optional<TeamIdView> id = teamOfRow(fields, row);
    if (!id || m_teamInfo.find(*id) != m_teamInfo.end())
        return;
    const StatsColumns& columns = m_tables.back();
    const auto field = [&](Stat s) { return std::string(trimmedField(columns.field(fields, s))); };
    m_teamInfo.emplace(TeamId{id->year, std::string(id->team)},
                       TeamInfo{field(Stat::TeamName), field(Stat::League), field(Stat::Division)});
}

void SeasonBuilder::addFieldingRow(std::span<const std::string_view> fields, long row) {
    const std::optional<TeamIdView> id = teamOfRow(fields, row);
    if (!id)
        return;
    const StatsColumns& columns = m_tables.back();
    const auto field = [&](Stat s) { return trimmedField(columns.field(fields, s)); };
    const std::string_view playerId = field(Stat::PlayerId);
    if (playerId.empty())
        return;
    TeamTotals& team = teamOf(*id, fields, row);
    auto at = team.fielding.find(playerId);
    if (at == team.fielding.end())
        at = team.fielding.emplace(std::string(playerId), PlayerFielding{}).first;
    PlayerFielding& player = at->second;
    // Adds a field to a running sum, held at kMostSum. A blank or unreadable field leaves the sum
    // as it was; an unreadable one is also reported among the team's findings.
    const auto count = [&](Stat s, std::int64_t& into) {
        std::int64_t value = 0;
        switch (readCount(field(s), value)) {
        case FieldRead::Value:
            into = std::min(into + value, kMostSum);
            return true;
        case FieldRead::Bad:
            keep(team.findings, team.findingsLeftOut,
                 buildFinding(Severity::Warning, m_tableName, row, columns.name(s),
                              quotedInput(field(s)) + " is not a count: read as none"));
            return false;
        case FieldRead::Blank:
            return false;
        }
        return false;
    };

    if (columns.kind == TableKind::Appearances) {
        player.appeared = true;
        // kGamesAtStats runs parallel to FieldPosition: its entry p counts into appearances[p].
        for (std::size_t p = 0; p < kFieldPositionCount; ++p)
            if (columns.has(kGamesAtStats[p]))
                count(kGamesAtStats[p], player.appearances[p]);
        return;
    }
    // A fielding row speaks for one position, so two SS rows of 60 and 40 games add up to 100.
    const std::optional<FieldPosition> position = positionOfFielding(field(Stat::Position));
    if (!position) {
        note(Severity::Warning, row, columns.name(Stat::Position),
             "row skipped: " + quotedInput(field(Stat::Position)) + " is not a position");
        return;
    }
    // Set once the position is accepted: the roster then shows this player's error count even when
    // it is 0, and leaves the column alone for a player without the mark.
    player.fielded = true;
    if (columns.has(Stat::Errors))
        count(Stat::Errors, player.errors[indexOf(*position)]);
    if (columns.has(Stat::Games))
        count(Stat::Games, player.fieldingGames[indexOf(*position)]);
}

} // namespace zub
