// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What a build from season statistics takes and gives: the choice of season
// and team, the teams found, the messages about tables, rows and players, and
// a team's roster lines.

#include <optional>
#include <string>
#include <vector>

namespace zub {

struct BuildOptions {
    std::optional<int> year;         // rows of other years are skipped
    std::optional<std::string> team; // compared without case with teamID or Team
    bool verbose = false;            // keep the notes too, not only errors and warnings
};

// One team of one season as the tables name it. Teams are told apart by year
// and team (without case); league and division ride along for the header.
struct TeamKey {
    std::optional<int> year; // none: the tables have no year column and none was chosen
    std::string team;        // UTF-8 as the table writes it; empty: no team column
    std::string league;      // lgID ("AL"), empty when no table has one
    std::string division;    // divID ("E"), empty when no table has one

    bool operator==(const TeamKey& other) const;
};

struct Finding {
    enum class Kind { Error, Warning, Note };
    Kind kind = Kind::Error;
    std::string file;   // the table's name; empty for a message about the whole build
    long row = 0;       // 1-based as the caller counts rows; 0: the whole table
    std::string column; // the header's own text; empty: the whole row or table
    std::string message;

    bool isError() const { return kind == Kind::Error; }
};

struct BuiltTeam {
    TeamKey key;
    // The 37 roster lines (header, nine starters, pitchers, bench) as
    // Windows-1252 bytes without line ends; empty when the team failed.
    std::vector<std::string> lines;
    std::vector<Finding> findings;
    // Players who found no slot, as they would be named in the roster.
    std::vector<std::string> leftOut;

    bool ok() const {
        for (const Finding& f : findings)
            if (f.isError())
                return false;
        return !lines.empty();
    }
};

// "TABLE:ROW: COLUMN: message" for printing; the parts a finding lacks are left out.
std::string describe(const Finding& finding);

} // namespace zub
