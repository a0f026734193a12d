// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What a season build keeps while tables stream through it: one total per
// player of each chosen team, never the rows themselves, and from the people
// table only the names and hands.

#include "FieldPositions.h"
#include "SeasonTeam.h"
#include "StatsColumns.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zub {

// Lets a map keyed by std::string be searched with a std::string_view, so a
// row finds its player without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The first row a total came from, named in its messages.
struct RowPlace {
    std::string file;
    long row = 0;
    std::size_t table = 0; // which of the build's tables, for its column names
};

// Where a sum of a player's rows stops: more than any column holds, and far
// from the end of 64 bits, whatever a table's rows add up to.
inline constexpr std::int64_t kMostSum = 1'000'000'000'000'000;

struct PlayerTotals {
    std::string id;   // playerID, or the Name where the table has no ID column
    std::string name; // UTF-8 from the table's Name column; empty: take it from people
    RowPlace place;
    int rows = 0;                               // stints added up
    std::array<std::int64_t, kStatCount> sum{}; // each at most kMostSum
    std::bitset<kStatCount> present;
    // ERA times outs summed over rows that gave both, for stints of a table
    // without ER: the ERA of the whole is their mean weighted by outs.
    double eraOuts = 0;
    bool eraEveryRow = true;
    std::string hand; // B or T from the stats table itself

    bool has(Stat s) const { return present[static_cast<std::size_t>(s)]; }
    std::int64_t value(Stat s) const { return sum[static_cast<std::size_t>(s)]; }
};

// A player's games at each position and errors with a team, from the
// fielding and appearances tables, all his stints added up.
struct PlayerFielding {
    std::array<std::int64_t, kFieldPositionCount> fieldingGames{}; // the fielding table's
    std::array<std::int64_t, kFieldPositionCount> appearances{};   // the appearances table's
    std::array<std::int64_t, kFieldPositionCount> errors{};        // by position
    bool fielded = false;                                          // a fielding row gave his errors
    bool appeared = false; // an appearances row gave his games
};

struct TeamTotals {
    TeamKey key;
    bool hasPlayers = false; // a batting or pitching row gave a player
    RowPlace place;          // the team's first row
    std::vector<PlayerTotals> batters;
    std::vector<PlayerTotals> pitchers;
    TextMap<std::size_t> batterIndex;
    TextMap<std::size_t> pitcherIndex;
    TextMap<PlayerFielding> fielding;
    std::vector<Finding> findings;
    std::size_t findingsLeftOut = 0; // past the cap, counted only
};

struct Person {
    std::string last;
    std::string first;
    std::string bats;
    std::string throws;
    RowPlace place;
};

struct People {
    bool given = false;      // a people table was read
    bool matchedAny = false; // it named a player of the statistics
    TextMap<Person> byId;
    std::size_t table = 0;
};

// What the build's tables gave besides the teams' players: whether a
// fielding or appearances table was read at all.
struct TablesRead {
    bool fielding = false;
    bool appearances = false;
    bool teams = false;
};

// Every table's columns, in the order the tables came.
using TableColumns = std::vector<StatsColumns>;

// The header text of a stat in the table a row came from, or its usual name
// when that table lacks it.
std::string columnName(const TableColumns& tables, std::size_t table, Stat stat);

} // namespace zub
