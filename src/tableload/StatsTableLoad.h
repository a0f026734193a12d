// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A statistics table loaded in the window: read once for the teams it holds,
// then the team the user chose built from it and from the other statistics
// tables of its folder, as the databank keeps its tables side by side
// (Batting.csv, Pitching.csv, People.csv, ...: each known by its header row,
// whatever its name).

#include "TeamChoiceList.h"

#include <string>
#include <vector>

namespace zub {

struct LoadedTeam {
    BuiltTeam team;
    // The tables read into the build, as named to the reads: the people
    // tables, the loaded table, then the others by name, teams tables last.
    std::vector<std::string> tables;
};

class StatsTableLoad {
public:
    // Reads the table and lists its teams, named by the teams tables beside
    // it. A fielding or appearances table names no team of its own: its
    // list is the teams of the statistics tables beside it. Throws what
    // readCsvFile throws, FindingError naming the file for a header the
    // build refuses and for a table that holds no team.
    explicit StatsTableLoad(std::string fileName);

    const std::string& fileName() const { return m_fileName; }
    // The teams to choose from, as the list shows them.
    const std::vector<TeamChoiceLine>& teams() const { return m_teams; }

    // Builds one of the teams: the folder's files are read again, each only
    // for that team's rows. A CSV file that is no statistics table, or
    // cannot be read as CSV from its first row, is left out. Throws what the
    // reads throw past a table's first row, and FindingError with the
    // build's first error when it gives no roster.
    LoadedTeam build(const TeamKey& key) const;

private:
    std::string m_fileName;
    // The tables beside it that the build takes, by kind.
    struct Beside {
        std::vector<std::string> people;
        std::vector<std::string> teams;
        std::vector<std::string> stats;
    } m_beside;
    std::vector<TeamChoiceLine> m_teams;
};

// The text of the box after a build: the team, the tables it came from
// (their folder said once) and the build's warnings, at most
// kReportedWarnings of them.
inline constexpr std::size_t kReportedWarnings = 20;
std::string loadedTeamReport(const LoadedTeam& loaded);

} // namespace zub
