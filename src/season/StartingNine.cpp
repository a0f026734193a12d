// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StartingNine.h"

#include <algorithm>

namespace zub {

namespace {

// Whether a comes before b among batters of equal standing.
bool firstByAtBats(const LineupCandidate& a, const LineupCandidate& b) {
    // When both at-bats and name are equal this is false in either direction, so the callers keep
    // whichever candidate they met first.
    return a.atBats != b.atBats ? a.atBats > b.atBats : a.name < b.name;
}

// The free player with the most `key`, ties by at-bats and name; none when
// no free player has more than `atLeast`.
template <typename Key>
std::optional<std::size_t> best(std::span<const LineupCandidate> players,
                                const std::vector<bool>& taken, Key key, std::int64_t atLeast) {
    std::optional<std::size_t> out;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The bound is exclusive: -1 lets in a player whose count is 0, while 0 demands at least
        // one.
        if (taken[i] || key(players[i]) <= atLeast)
            continue;
        if (!out || key(players[i]) > key(players[*out]) ||
            (key(players[i]) == key(players[*out]) && firstByAtBats(players[i], players[*out])))
            out = i;
    }
    return out;
}

std::vector<LineupSpot> battingOrder(std::span<const LineupCandidate> players,
                                     std::vector<LineupSpot> spots) {
    // The spot given here is only a filler; each place in the order is overwritten below.
    std::vector<LineupSpot> order(spots.size() > 9 ? 9 : spots.size(), LineupSpot{0, {}});
    std::vector<bool> used(spots.size(), false);
    // Hands out the unused spot with the highest key and marks it used, so the sequence of calls
    // decides who bats where. It needs an unused spot to remain: it must not be called more than
    // spots.size() times.
    const auto pick = [&](auto key) {
        std::optional<std::size_t> found;
        for (std::size_t k = 0; k < spots.size(); ++k) {
            if (used[k])
                continue;
            const LineupCandidate& c = players[spots[k].player];
            if (!found) {
                found = k;
                continue;
            }
            const LineupCandidate& f = players[spots[*found].player];
            if (key(c) > key(f) || (key(c) == key(f) && firstByAtBats(c, f)))
                found = k;
        }
        used[*found] = true;
        return spots[*found];
    };
    const auto rbi = [](const LineupCandidate& c) { return c.runsBattedIn; };
    const auto onBase = [](const LineupCandidate& c) { return c.hits + c.walks + c.stolenBases; };
    const auto atBats = [](const LineupCandidate& c) { return c.atBats; };
    const std::size_t n = order.size();
    if (n < 9) {
        // Too few for an order: by at-bats.
        for (std::size_t k = 0; k < n; ++k)
            order[k] = pick(atBats);
        return order;
    }
    // With 110, 95 and 90 runs batted in, the three bat fourth, third and fifth. They are gone
    // before the leadoff pick, even if one of them is on base most.
    order[3] = pick(rbi);
    order[2] = pick(rbi);
    order[4] = pick(rbi);
    order[0] = pick(onBase);
    order[1] = pick(atBats);
    for (std::size_t k = 5; k < 9; ++k)
        order[k] = pick(atBats);
    return order;
}

} // namespace

Lineup chooseLineup(std::span<const LineupCandidate> players, bool designatedHitter) {
    Lineup out;
    std::vector<bool> taken(players.size(), false);
    std::vector<LineupSpot> spots;
    std::vector<FieldPosition> open(kLineupPositions.begin(), kLineupPositions.end());

    // Each pass fills one place with one player. If A has 100 games at SS and 60 at 2B, and B has
    // 90 and 40, A takes SS and B then gets 2B with his 40.
    while (!open.empty()) {
        std::optional<std::pair<std::size_t, std::size_t>> choice; // player, index in open
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (taken[i])
                continue;
            for (std::size_t k = 0; k < open.size(); ++k) {
                const std::int64_t games = players[i].games[indexOf(open[k])];
                // A place none of the remaining players has played thus stays in open for the
                // at-bats loop below.
                if (games <= 0)
                    continue;
                if (!choice) {
                    choice = {i, k};
                    continue;
                }
                const LineupCandidate& b = players[choice->first];
                const std::int64_t bestGames = b.games[indexOf(open[choice->second])];
                // A player with equal games at two places keeps the one that comes earlier in
                // open.
                if (games > bestGames ||
                    (games == bestGames && i != choice->first && firstByAtBats(players[i], b)))
                    choice = {i, k};
            }
        }
        if (!choice)
            break;
        // The place is read before the erase, which shifts the indexes behind it but keeps the
        // order that ties between places rely on.
        taken[choice->first] = true;
        spots.push_back({choice->first, open[choice->second]});
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(choice->second));
    }
    const auto atBats = [](const LineupCandidate& c) { return c.atBats; };
    // A player already placed elsewhere may have played here; only those left over were
    // considered. When the players run out, the remaining places are neither filled nor reported.
    for (FieldPosition position : open) {
        const std::optional<std::size_t> i = best(players, taken, atBats, -1);
        if (!i)
            break;
        taken[*i] = true;
        spots.push_back({*i, position});
        out.nobodyPlayed.push_back(position);
    }

    std::optional<std::size_t> ninth;
    // Only someone with a game as DH qualifies here; otherwise the at-bats choice below fills the
    // spot.
    if (designatedHitter)
        ninth = best(
            players, taken,
            [](const LineupCandidate& c) { return c.games[indexOf(FieldPosition::DH)]; }, 0);
    if (!ninth)
        ninth = best(players, taken, atBats, -1);
    if (ninth) {
        taken[*ninth] = true;
        spots.push_back(
            {*ninth, designatedHitter ? std::optional(FieldPosition::DH) : std::nullopt});
    }
    out.nine = battingOrder(players, std::move(spots));
    return out;
}

} // namespace zub
