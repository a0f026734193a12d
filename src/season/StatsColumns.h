// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The columns of a statistics table, found once by their header names: the
// window's own captions and the names the baseball databank and the
// statistics sites write in their exports. Rows are then read by index.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

enum class Stat {
    PlayerId,
    Name,
    NameFirst,
    NameLast,
    Year,
    Team,
    League,
    Division,
    Games,
    AtBats,
    Hits,
    Doubles,
    Triples,
    HomeRuns,
    Walks,
    StrikeOuts,
    RunsBattedIn,
    StolenBases,
    CaughtStealing,
    Wins,
    Losses,
    Saves,
    GamesStarted,
    Outs,    // IPouts
    Innings, // IP or INN, "190.1" for 190 and one out
    EarnedRuns,
    Era,
    Bats,
    Throws,
    Franchise, // franchID: the teams table
    TeamName,  // the teams table's name ("Chicago Cubs")
    Position,  // the fielding table's POS
    Errors,
    Putouts,
    Assists,
    // The appearances table's games at each position.
    GamesAtP,
    GamesAtC,
    GamesAt1B,
    GamesAt2B,
    GamesAt3B,
    GamesAtSS,
    GamesAtLF,
    GamesAtCF,
    GamesAtRF,
    GamesAtOF,
    GamesAtDH,
    Count
};
inline constexpr std::size_t kStatCount = static_cast<std::size_t>(Stat::Count);

enum class TableKind { Batting, Pitching, People, Fielding, Appearances, Teams };

// The games-at-position stat of each FieldPosition, in its order.
inline constexpr Stat kGamesAtStats[] = {Stat::GamesAtP,  Stat::GamesAtC,  Stat::GamesAt1B,
                                         Stat::GamesAt2B, Stat::GamesAt3B, Stat::GamesAtSS,
                                         Stat::GamesAtLF, Stat::GamesAtCF, Stat::GamesAtRF,
                                         Stat::GamesAtOF, Stat::GamesAtDH};

struct StatsColumns {
    TableKind kind = TableKind::Batting;
    std::array<int, kStatCount> index; // -1: the table has no such column
    std::vector<std::string> header;   // the header's own texts, for messages
    std::vector<std::string> unknown;  // columns no rule knows, for a note

    StatsColumns() { index.fill(-1); }
    bool has(Stat stat) const { return at(stat) >= 0; }
    int at(Stat stat) const { return index[static_cast<std::size_t>(stat)]; }
    const std::string& name(Stat stat) const { return header[static_cast<std::size_t>(at(stat))]; }
    // A row's field of a stat as the table writes it; empty where the table
    // has no such column or the row stops short of it.
    std::string_view field(std::span<const std::string_view> fields, Stat stat) const {
        const int column = at(stat);
        return column >= 0 && static_cast<std::size_t>(column) < fields.size()
                   ? std::string_view(fields[static_cast<std::size_t>(column)])
                   : std::string_view();
    }
};

// The name the databank gives a stat ("IPouts", "AB"), for messages about a
// table that lacks it.
std::string_view usualName(Stat stat);

// What a table is, by its header: teams (teamID and yearID with franchID or
// divID, and no playerID), pitching (IPouts, IP, INN; or W, SV, ERA without
// AB), batting (AB), fielding (playerID, POS with E, PO or A), appearances
// (playerID with G_c, G_ss, ...), people (playerID with nameLast,
// nameFirst, bats or throws).
// Maps the header once. A table that is none of these, or gives players
// without a playerID or Name column, throws std::invalid_argument saying why
// (the caller names the table). When a header names one column twice the
// first is read.
StatsColumns mapStatsColumns(const std::vector<std::string>& header);

} // namespace zub
