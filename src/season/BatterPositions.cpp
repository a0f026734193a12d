// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "BatterPositions.h"

#include "TeamFormat.h"

#include <algorithm>
#include <numeric>

namespace zub {

namespace {

// Works out what a batter's line says about where he played and writes it in. positionGames
// decides whether the outfield as one counts, and mostPlayedNumber and putPositions expect its
// result; errorsOf applies the same rule to the errors. putPositions fills a copy and hands it
// over at the end, so a refused line keeps its old text.
bool outfieldSplit(const PositionGames& g) {
    return g[indexOf(FieldPosition::LF)] + g[indexOf(FieldPosition::CF)] +
               g[indexOf(FieldPosition::RF)] >
           0;
}

void putNumber(std::string& line, const Columns& c, std::int64_t value) {
    const std::string text = std::to_string(value);
    line.replace(static_cast<std::size_t>(c.last) - text.size(), text.size(), text);
}

} // namespace

PositionGames positionGames(const PlayerFielding& player, bool appearances) {
    PositionGames games = appearances ? player.appearances : player.fieldingGames;
    if (outfieldSplit(games))
        games[indexOf(FieldPosition::OF)] = 0;
    return games;
}

std::int64_t errorsOf(const PlayerFielding& player) {
    PositionGames errors = player.errors;
    // The split is judged by games, not errors: 20 games in LF without an error there still drop
    // the errors at OF.
    if (outfieldSplit(player.fieldingGames))
        errors[indexOf(FieldPosition::OF)] = 0;
    return std::accumulate(errors.begin(), errors.end(), std::int64_t{0});
}

std::optional<int> mostPlayedNumber(const PositionGames& games) {
    std::optional<int> out;
    std::int64_t most = 0;
    // A strict comparison starting from 0 leaves out unplayed positions and lets the earlier table
    // row win a tie.
    for (const FieldPositionFormat& f : kFieldPositions)
        if (f.number > 0 && games[indexOf(f.position)] > most) {
            most = games[indexOf(f.position)];
            out = f.number;
        }
    return out;
}

bool putPositions(std::string& line, std::optional<int> pos, const PositionGames& games) {
    constexpr std::array<PlayerValue, 4> kGamP{kGamP1Value, kGamP2Value, kGamP3Value, kGamP4Value};
    std::array<std::size_t, kFieldPositionCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so equal counts keep the order of FieldPosition.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return games[a] > games[b]; });
    // The count is the column but for its "-" and code: "999-A".
    const int digits = kPlayerValues[kGamP1Value].batter.width() - 2;
    std::int64_t widest = 0;
    // Three digits give 9, 99, 999.
    for (int k = 0; k < digits; ++k)
        widest = widest * 10 + 9;
    std::string out = line;
    for (std::size_t k = 0; k < kGamP.size(); ++k) {
        const std::int64_t played = games[order[k]];
        if (played <= 0)
            break;
        if (played > widest)
            return false;
        const Columns& c = kPlayerValues[kGamP[k]].batter;
        std::string text = std::to_string(played);
        // The count is padded on the left: 12 games at shortstop become " 12-6".
        text = std::string(static_cast<std::size_t>(digits) - text.size(), ' ') + text + '-' +
               kFieldPositions[order[k]].code;
        out.replace(static_cast<std::size_t>(c.first - 1), text.size(), text);
    }
    // Without a number the Pos column keeps what the line had.
    if (pos)
        putNumber(out, kPlayerValues[kPosValue].batter, *pos);
    line = std::move(out);
    return true;
}

} // namespace zub
