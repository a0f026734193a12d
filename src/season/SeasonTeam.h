// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What a build from season statistics takes and gives: the choice of season
// and team, the teams found, the messages about tables, rows and players, and
// a team's roster lines.

#include "Finding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zub {

struct BuildOptions {
    std::optional<int> year;         // rows of other years are skipped
    std::optional<std::string> team; // compared without case with teamID or Team
    bool verbose = false;            // keep the notes too, not only errors and warnings
    // Only the teams, for a list to choose from: no player's totals are
    // kept, so a build gives a team without players.
    bool teamsOnly = false;
};

// One team of one season as the tables name it. Teams are told apart by year
// and team (without case); league and division ride along for the header.
struct TeamKey {
    std::optional<int> year; // none: the tables have no year column and none was chosen
    std::string team;        // UTF-8 as the table writes it; empty: no team column
    std::string league;      // lgID ("AL"), empty when no table has one
    std::string division;    // divID ("E"), empty when no table has one
    std::string name;        // the teams table's name ("Chicago Cubs"), UTF-8; empty without one

    bool operator==(const TeamKey& other) const;
};

// A finding of the build: in a table's row (from 1 as the caller counts
// rows; 0: the whole table) at the column of a header (its own text; empty:
// the whole row or table). A table's name empty: about the whole build.
inline Finding buildFinding(Severity severity, std::string table, long row, std::string header,
                            std::string message) {
    return Finding{std::move(table),
                   static_cast<std::size_t>(row > 0 ? row : 0),
                   0,
                   std::move(header),
                   severity,
                   std::move(message)};
}

// Why buildOne built nothing from tables that hold teams: more than one,
// and none chosen. The front end says how to choose.
struct TeamChoice {
    std::vector<TeamKey> teams; // by year and then team
    std::size_t years = 0;      // how many seasons they span (a team without a year is one)
};

struct BuiltTeam {
    TeamKey key;
    // The roster lines (header, the starters, pitchers, bench) as
    // Windows-1252 bytes without line ends; empty when the team failed.
    std::vector<std::string> lines;
    std::vector<Finding> findings;
    // How many of the findings, the first, are about the tables as a whole
    // (every build of the same tables carries them).
    std::size_t tableFindings = 0;
    // Players who found no slot, as they would be named in the roster.
    std::vector<std::string> leftOut;
    // The batter and pitcher slots the roster fills.
    int batters = 0;
    int pitchers = 0;
    // From buildOne: the teams to choose from when the tables hold several;
    // the error finding that says so is the last.
    std::optional<TeamChoice> choice;

    bool ok() const {
        for (const Finding& f : findings)
            if (f.isError())
                return false;
        return !lines.empty();
    }
};

} // namespace zub
