// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The Player Type: the user's choice of layout for the entry row. The two
// batter types behave the same everywhere.

namespace zub {

enum class PlayerType { BatterStarting, BatterBench, Pitcher };

inline bool isPitcher(PlayerType type) {
    return type == PlayerType::Pitcher;
}

} // namespace zub
