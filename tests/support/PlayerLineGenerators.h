// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// RapidCheck generators for the entry: the Player Type, and player lines
// whose values a read and an unchanged apply give back byte for byte.

#include "EntryLayout.h"
#include "PlayerType.h"
#include "RosterGenerators.h"

#include <rapidcheck.h>

#include <string>
#include <vector>

namespace zub::test {

inline rc::Gen<PlayerType> anyPlayerType() {
    return rc::gen::element(PlayerType::BatterStarting, PlayerType::BatterBench,
                            PlayerType::Pitcher);
}

// The columns that `type` reads and writes, by character position (1-based):
// 0 for no column, 1 for a plain value, 2 for a Gam-P value.
inline std::vector<int> columnKinds(PlayerType type, int length) {
    std::vector<int> kinds(static_cast<std::size_t>(length) + 1, 0);
    for (const FieldLayout& row : kEntryLayout) {
        const Columns columns = isPitcher(type) ? row.pitcher : row.batter;
        if (!columns.exists() || columns.last > length)
            continue;
        for (int position = columns.first; position <= columns.last; ++position)
            kinds[static_cast<std::size_t>(position)] = row.mask == kGamPMask ? 2 : 1;
    }
    return kinds;
}

// A player line that `type` reads without error: at least 78 (pitcher) or 80
// (batter) characters, not beginning "*". A Gam-P column is five spaces or
// has "-" fourth, no "-" before it and no "_"; any other column may hold any
// byte.
inline rc::Gen<std::string> playerLineFor(PlayerType type) {
    return rc::gen::exec([type] {
        const int length = *rc::gen::inRange(isPitcher(type) ? 78 : 80, 121);
        const std::vector<int> kinds = columnKinds(type, length);
        std::string line = *bytesOfLength(length);
        if (line[0] == '*')
            line[0] = '0';
        for (int position = 1; position <= length; ++position) {
            if (kinds[static_cast<std::size_t>(position)] != 2)
                continue;
            std::string gamP = "     ";
            if (*rc::gen::arbitrary<bool>()) {
                const auto noUnderscore = [](char c) { return c != '_'; };
                gamP = *rc::gen::container<std::string>(
                    3,
                    rc::gen::suchThat(rosterByte(), [](char c) { return c != '-' && c != '_'; }));
                gamP += '-';
                gamP += *rc::gen::suchThat(rosterByte(), noUnderscore);
            }
            line.replace(static_cast<std::size_t>(position - 1), 5, gamP);
            position += 4;
        }
        return line;
    });
}

} // namespace zub::test
