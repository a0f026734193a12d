// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// Whole team files from season statistics tables. The tables stream through
// row by row (the caller splits the CSV); only the totals of the chosen
// seasons and teams are kept, one per player, so memory follows the number
// of players and not of rows.
//
//     SeasonBuilder builder(options);
//     builder.beginTable("Pitching.csv", header);
//     for (each row) builder.addRow(fields, rowNumber);
//     builder.endTable();
//     ... more tables: batting, pitching, fielding, appearances, teams,
//     people, in any order ...
//     for (const TeamKey& key : builder.teams()) write(builder.build(key));
//
// A people table read after the statistics keeps only the players found in
// them; read first, it keeps everyone's names.

#include "SeasonTeam.h"
#include "SeasonTotals.h"
#include "StatsColumns.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace zub {

class SeasonBuilder {
public:
    explicit SeasonBuilder(BuildOptions options);

    // Maps the header. Throws std::invalid_argument saying why for a table
    // that is none of the kinds mapStatsColumns knows, and std::logic_error
    // when a table is still open.
    void beginTable(const std::string& name, const std::vector<std::string>& header);
    // One row; `row` is its number in the file as messages should name it. A
    // row shorter than the header has blanks in the missing fields.
    void addRow(std::span<const std::string_view> fields, long row);
    // The same for a row held as strings.
    void addRow(std::span<const std::string> fields, long row);
    void endTable();

    // The teams the batting and pitching rows gave, by year and then team,
    // with the name, league and division a teams table gives them.
    std::vector<TeamKey> teams() const;
    // One team's roster lines with its findings and the notes about the
    // tables. A team no row gave comes back failed, with an error saying so.
    BuiltTeam build(const TeamKey& key) const;
    // The one team the tables hold. Tables of many teams or years without a
    // year and team chosen give none: an error that says so, and the teams
    // to choose from (BuiltTeam::choice).
    BuiltTeam buildOne() const;

    // A message about a whole table the caller passed over (verbose keeps
    // notes only).
    void noteTable(const std::string& name, Severity severity, std::string message);

    // Messages about whole tables and skipped rows; every build carries them too.
    const std::vector<Finding>& tableFindings() const { return m_findings; }

private:
    struct TeamOrder {
        using is_transparent = void;
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return less(a.year, a.team, b.year, b.team);
        }
        static bool less(const std::optional<int>& ay, std::string_view at,
                         const std::optional<int>& by, std::string_view bt);
    };
    struct TeamId {
        std::optional<int> year;
        std::string team;
    };
    struct TeamIdView {
        std::optional<int> year;
        std::string_view team;
    };

    struct TeamInfo {
        std::string name;
        std::string league;
        std::string division;
    };

    std::optional<TeamIdView> teamOfRow(std::span<const std::string_view> fields, long row);
    TeamTotals& teamOf(const TeamIdView& id, std::span<const std::string_view> fields, long row);
    TeamKey keyOf(const TeamTotals& team) const;
    void addStatsRow(std::span<const std::string_view> fields, long row);
    void addFieldingRow(std::span<const std::string_view> fields, long row);
    void addTeamRow(std::span<const std::string_view> fields, long row);
    void addPersonRow(std::span<const std::string_view> fields, long row);
    bool wanted(std::string_view id) const;
    void addTo(PlayerTotals& player, std::span<const std::string_view> fields, long row,
               TeamTotals& team);
    void note(Severity severity, long row, std::string column, std::string message);

    BuildOptions m_options;
    TableColumns m_tables;
    bool m_open = false;
    std::string m_tableName;
    std::map<TeamId, TeamTotals, TeamOrder> m_teams;
    std::map<TeamId, TeamInfo, TeamOrder> m_teamInfo;
    TablesRead m_read;
    // Every player of a batting or pitching row: the people table read
    // after them keeps only these.
    TextMap<bool> m_playerIds;
    People m_people;
    std::vector<Finding> m_findings;
    std::size_t m_findingsLeftOut = 0;
    // Of the open table's rows that name a player by ID: how many, and how
    // many the people table knows (people read first) or, for the people
    // table, how many of its rows name a player of the statistics.
    long m_idRows = 0;
    long m_idRowsKnown = 0;
};

} // namespace zub
