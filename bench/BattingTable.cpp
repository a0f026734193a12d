// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "BattingTable.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace zub::bench {

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
}

// A player stays with his team for about eight seasons, the squad turning
// over a little each year. His playerID is five letters of a last name, two
// of a first name and two digits, as the databank makes them.
std::string playerId(int team, int row, int year) {
    const auto player =
        static_cast<std::uint64_t>(team * 100'000 + row * 1'000 + (year + row * 3) / 8);
    std::uint64_t letters = mix(player);
    std::string id;
    for (int i = 0; i < 7; ++i) {
        id += static_cast<char>('a' + letters % 26);
        letters /= 26;
    }
    id += static_cast<char>('0' + player / 10 % 10);
    id += static_cast<char>('0' + player % 10);
    return id;
}

namespace {

constexpr std::array<const char*, kBattingTeams> kTeams = {
    "ATL", "BAL", "BOS", "CHA", "CHN", "CIN", "CLE", "COL", "DET", "HOU",
    "KCA", "LAN", "LAA", "MIA", "MIL", "MIN", "NYA", "NYN", "OAK", "PHI",
    "PIT", "SDN", "SEA", "SFN", "SLN", "TBA", "TEX", "TOR", "WAS", "ARI"};

// Rows 0-35 of a team are its own players; rows 36-39 are the second stint
// of players 30-33 of the next team, who began the season there.
constexpr int kOwnPlayers = 36;
constexpr int kTradedFrom = 30;
// Pitchers bat seldom: rows 26-35.
constexpr int kFirstPitcher = 26;

void appendRow(std::string& out, int year, int team, int row) {
    const bool traded = row >= kOwnPlayers;
    const int from = traded ? (team + 1) % kBattingTeams : team;
    const int playerRow = traded ? kTradedFrom + row - kOwnPlayers : row;
    const std::uint64_t seed = mix(static_cast<std::uint64_t>(year) * 4096 + team * 64 + row);
    auto pick = [&, n = 0](int range) mutable {
        return static_cast<int>(mix(seed + static_cast<std::uint64_t>(++n)) %
                                static_cast<std::uint64_t>(range));
    };
    const bool pitcher = playerRow >= kFirstPitcher;
    const int games = pitcher ? 10 + pick(50) : 20 + pick(143);
    const int atBats = pitcher ? pick(90) : games * (2 + pick(3)) + pick(20);
    const int hits = atBats * (180 + pick(140)) / 1000;
    const int homeRuns = hits * pick(25) / 100;
    const int doubles = (hits - homeRuns) * (10 + pick(15)) / 100;
    const int triples = (hits - homeRuns - doubles) * pick(6) / 100;
    const bool old = year < 1955; // the databank has no IBB, HBP, SF and GIDP before
    const auto newer = [&](int value) { return old ? std::string() : std::to_string(value); };

    out += playerId(from, playerRow, year);
    out += ',' + std::to_string(year) + ',' + (traded ? "2" : "1") + ',' + kTeams[team] + ',' +
           (team % 2 == 0 ? "AL" : "NL");
    for (const int value : {games, atBats, atBats * (8 + pick(8)) / 100, hits, doubles, triples,
                            homeRuns, (hits + homeRuns * 2) * (30 + pick(40)) / 100, pick(30),
                            pick(12), atBats * pick(15) / 100, atBats * (8 + pick(20)) / 100})
        out += ',' + std::to_string(value);
    out += ',' + newer(pick(10)) + ',' + newer(pick(8)) + ',' + std::to_string(pick(10)) + ',' +
           newer(pick(8)) + ',' + newer(pick(20)) + "\r\n";
}

} // namespace

std::string battingTeamId(int index) {
    return kTeams[static_cast<std::size_t>(index)];
}

void writeBattingTable(const std::string& path, int rows) {
    std::string text = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,"
                       "HBP,SH,SF,GIDP\r\n";
    // Written a season at a time, so this process stays small for the memory
    // counters of the children it starts later.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot create " + path);
    int written = 0;
    for (int year = kBattingFirstYear; written < rows; ++year) {
        for (int team = 0; team < kBattingTeams && written < rows; ++team)
            for (int row = 0; row < kBattingRowsPerTeam && written < rows; ++row, ++written)
                appendRow(text, year, team, row);
        if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
            throw std::runtime_error("cannot write " + path);
        text.clear();
    }
    if (std::fclose(file) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace zub::bench
