// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsColumns.h"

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
    // Known, and not held by a roster line (or not by this build): read past
    // without a note.
    {"stint", {}}, {"R", {}}, {"PA", {}}, {"1B", {}}, {"IBB", {}}, {"HBP", {}}, {"SF", {}},
    {"SH", {}}, {"GIDP", {}}, {"GDP", {}}, {"CG", {}}, {"SHO", {}}, {"BAOpp", {}}, {"WP", {}},
    {"BK", {}}, {"BFP", {}}, {"GF", {}}, {"Pos", {}}, {"HC", {}}, {"DEF", {}}, {"ERR", {}},
    {"Gam-P", {}}, {"nameGiven", {}}, {"retroID", {}}, {"bbrefID", {}},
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
    if (has(Stat::Outs) || has(Stat::Innings))
        out.kind = TableKind::Pitching;
    else if (has(Stat::AtBats))
        out.kind = TableKind::Batting;
    else if (has(Stat::Wins) || has(Stat::Saves) || has(Stat::Era))
        out.kind = TableKind::Pitching;
    else if (has(Stat::PlayerId) &&
             (has(Stat::NameLast) || has(Stat::NameFirst) || has(Stat::Bats) || has(Stat::Throws)))
        out.kind = TableKind::People;
    else
        throw std::invalid_argument(
            "neither a batting table (AB), a pitching table (IPouts, IP, W, SV, ERA) "
            "nor a people table (playerID with nameLast, nameFirst, bats, throws)");
    if (out.kind != TableKind::People && !has(Stat::PlayerId) && !has(Stat::Name))
        throw std::invalid_argument("no playerID or Name column to tell players apart");
    return out;
}

} // namespace zub
