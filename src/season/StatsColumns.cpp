// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsColumns.h"

#include "TeamCsv.h"

#include "AsciiText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zub {

namespace {

struct HeaderName {
    std::string_view name; // compared without case
    std::optional<Stat> stat;
};

// clang-format off
constexpr HeaderName kHeaderNames[] = {
    {"playerID", Stat::PlayerId}, {"Name", Stat::Name},
    {"nameFirst", Stat::NameFirst}, {"nameLast", Stat::NameLast},
    {"yearID", Stat::Year}, {"Season", Stat::Year}, {"Year", Stat::Year},
    {"teamID", Stat::Team}, {"Team", Stat::Team}, {"Tm", Stat::Team},
    {"lgID", Stat::League}, {"Lg", Stat::League}, {"divID", Stat::Division}, {"Div", Stat::Division},
    {"G", Stat::Games}, {"Gam", Stat::Games},
    {"AB", Stat::AtBats}, {"H", Stat::Hits}, {"Hit", Stat::Hits},
    {"2B", Stat::Doubles}, {"3B", Stat::Triples}, {"HR", Stat::HomeRuns},
    {"BB", Stat::Walks}, {"SO", Stat::StrikeOuts}, {"RBI", Stat::RunsBattedIn},
    {"SB", Stat::StolenBases}, {"CS", Stat::CaughtStealing},
    {"W", Stat::Wins}, {"L", Stat::Losses}, {"SV", Stat::Saves}, {"S", Stat::Saves},
    {"GS", Stat::GamesStarted}, {"ST", Stat::GamesStarted},
    {"IPouts", Stat::Outs}, {"IP", Stat::Innings}, {"INN", Stat::Innings},
    {"ER", Stat::EarnedRuns}, {"ERA", Stat::Era},
    {"bats", Stat::Bats}, {"B", Stat::Bats}, {"throws", Stat::Throws}, {"T", Stat::Throws},
    {"franchID", Stat::Franchise}, {"POS", Stat::Position},
    {"E", Stat::Errors}, {"PO", Stat::Putouts}, {"A", Stat::Assists},
    {"G_p", Stat::GamesAtP}, {"G_c", Stat::GamesAtC}, {"G_1b", Stat::GamesAt1B},
    {"G_2b", Stat::GamesAt2B}, {"G_3b", Stat::GamesAt3B}, {"G_ss", Stat::GamesAtSS},
    {"G_lf", Stat::GamesAtLF}, {"G_cf", Stat::GamesAtCF}, {"G_rf", Stat::GamesAtRF},
    {"G_of", Stat::GamesAtOF}, {"G_dh", Stat::GamesAtDH},
    // Known, and not held by a roster line (or not by this build): read past
    // without a note.
    {"stint", {}}, {"R", {}}, {"PA", {}}, {"1B", {}}, {"IBB", {}}, {"HBP", {}}, {"SF", {}},
    {"SH", {}}, {"GIDP", {}}, {"GDP", {}}, {"CG", {}}, {"SHO", {}}, {"BAOpp", {}}, {"WP", {}},
    {"BK", {}}, {"BFP", {}}, {"GF", {}}, {"HC", {}}, {"DEF", {}}, {"ERR", {}},
    {"Gam-P", {}}, {"nameGiven", {}}, {"retroID", {}}, {"bbrefID", {}},
    // The fielding, appearances, teams and people tables' other columns.
    {"InnOuts", {}}, {"DP", {}}, {"PB", {}}, {"ZR", {}}, {"G_all", {}}, {"G_batting", {}},
    {"G_defense", {}}, {"G_ph", {}}, {"G_pr", {}}, {"Rank", {}}, {"Ghome", {}}, {"DivWin", {}},
    {"WCWin", {}}, {"LgWin", {}}, {"WSWin", {}}, {"RA", {}}, {"HA", {}}, {"HRA", {}},
    {"BBA", {}}, {"SOA", {}}, {"FP", {}}, {"park", {}}, {"attendance", {}}, {"BPF", {}},
    {"PPF", {}}, {"teamIDBR", {}}, {"teamIDlahman45", {}}, {"teamIDretro", {}},
    {"birthYear", {}}, {"birthMonth", {}}, {"birthDay", {}}, {"birthCountry", {}},
    {"birthState", {}}, {"birthCity", {}}, {"deathYear", {}}, {"deathMonth", {}},
    {"deathDay", {}}, {"deathCountry", {}}, {"deathState", {}}, {"deathCity", {}},
    {"weight", {}}, {"height", {}}, {"debut", {}}, {"finalGame", {}},
};
// clang-format on

// Spaces around a header name and the byte order mark a spreadsheet program
// puts before the first one are not part of it.
std::string_view headerName(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return trimmed(text, " \t");
}

} // namespace

std::string_view usualName(Stat stat) {
    for (const HeaderName& h : kHeaderNames)
        if (h.stat == stat)
            return h.name;
    return {};
}

StatsColumns mapStatsColumns(const std::vector<std::string>& header) {
    // A team file's own spreadsheet has a Year, a Name and an AB column too,
    // but its rows are a team's lines, not a season's statistics.
    if (looksLikeTeamCsv(std::span<const std::string>(header)))
        throw std::invalid_argument("a team file's own spreadsheet, not a statistics table");
    StatsColumns out;
    out.header = header;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = headerName(header[i]);
        const auto found =
            std::find_if(std::begin(kHeaderNames), std::end(kHeaderNames),
                         [&](const HeaderName& h) { return sameIgnoringCase(h.name, name); });
        if (found == std::end(kHeaderNames)) {
            out.unknown.push_back(header[i]);
            continue;
        }
        if (found->stat) {
            int& at = out.index[static_cast<std::size_t>(*found->stat)];
            if (at < 0)
                at = static_cast<int>(i);
        }
    }

    const auto has = [&](Stat s) { return out.has(s); };
    const bool gamesAt = std::any_of(std::begin(kGamesAtStats), std::end(kGamesAtStats), has);
    // The teams table also has AB and IPouts, the team's own: it comes first.
    if (!has(Stat::PlayerId) && has(Stat::Team) && has(Stat::Year) &&
        (has(Stat::Franchise) || has(Stat::Division)))
        out.kind = TableKind::Teams;
    else if (has(Stat::Outs) || has(Stat::Innings))
        out.kind = TableKind::Pitching;
    else if (has(Stat::AtBats))
        out.kind = TableKind::Batting;
    else if (has(Stat::Wins) || has(Stat::Saves) || has(Stat::Era))
        out.kind = TableKind::Pitching;
    else if (has(Stat::PlayerId) && has(Stat::Position) &&
             (has(Stat::Errors) || has(Stat::Putouts) || has(Stat::Assists)))
        out.kind = TableKind::Fielding;
    else if (has(Stat::PlayerId) && gamesAt)
        out.kind = TableKind::Appearances;
    else if (has(Stat::PlayerId) &&
             (has(Stat::NameLast) || has(Stat::NameFirst) || has(Stat::Bats) || has(Stat::Throws)))
        out.kind = TableKind::People;
    else
        throw std::invalid_argument(
            "not a statistics table: its header has none of AB (batting), IPouts, IP, W, SV, "
            "ERA (pitching), POS with E (fielding), G_c, G_ss (appearances), franchID, divID "
            "(teams), nameLast, bats (people)");
    // The teams table's name is the team's, not a player's.
    if (out.kind == TableKind::Teams)
        std::swap(out.index[static_cast<std::size_t>(Stat::Name)],
                  out.index[static_cast<std::size_t>(Stat::TeamName)]);
    if (out.kind != TableKind::People && out.kind != TableKind::Teams && !has(Stat::PlayerId) &&
        !has(Stat::Name))
        throw std::invalid_argument("no playerID or Name column to tell players apart");
    return out;
}

} // namespace zub
