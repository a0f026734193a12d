// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "PlayerTypeSetup.h"

#include <array>

namespace zub {

namespace {

using K = PlayerTypeStep::Kind;

// clang-format off
constexpr std::array<PlayerTypeStep, 20> kBatterSteps{{
    {K::Field, 24, false, {}},
    {K::Field, 26, false, {}},
    {K::Field, 16, true, {}},
    {K::Field, 17, true, {}},
    {K::Field, 18, true, {}},
    {K::Field, 19, true, {}},
    {K::Caption, 2, false, "AB"},
    {K::Caption, 3, false, "H"},
    {K::Caption, 4, false, "2B"},
    {K::Caption, 5, false, "3B"},
    {K::Caption, 6, false, "HR"},
    {K::Caption, 7, false, "BB"},
    {K::Caption, 8, false, "SO"},
    {K::Caption, 9, false, "RBI"},
    {K::Caption, 10, false, "B"},
    {K::Visible, 11, true, {}},
    {K::Caption, 12, false, "SB"},
    {K::Caption, 13, false, "CS"},
    {K::Caption, 18, false, "Gam"},
    {K::Visible, 27, false, {}},
}};

constexpr std::array<PlayerTypeStep, 20> kPitcherSteps{{
    {K::Field, 24, true, {}},
    {K::Field, 26, true, {}},
    {K::Field, 16, false, {}},
    {K::Field, 17, false, {}},
    {K::Field, 18, false, {}},
    {K::Field, 19, false, {}},
    {K::Caption, 2, false, "INN"},
    {K::Caption, 3, false, "H"},
    {K::Caption, 4, false, "2B"},
    {K::Caption, 5, false, "3B"},
    {K::Caption, 6, false, "HR"},
    {K::Caption, 7, false, "BB"},
    {K::Caption, 8, false, "SO"},
    {K::Caption, 9, false, "ERA"},
    {K::Caption, 10, false, "T"},
    {K::Visible, 11, false, {}},
    {K::Caption, 12, false, "L"},
    {K::Caption, 13, false, "S"},
    {K::Caption, 18, false, "Gam"},
    {K::Visible, 27, true, {}},
}};
// clang-format on

} // namespace

std::span<const PlayerTypeStep> playerTypeSetup(PlayerType type) {
    if (isPitcher(type))
        return kPitcherSteps;
    return kBatterSteps;
}

} // namespace zub
