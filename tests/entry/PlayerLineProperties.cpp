// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Reading a player line and applying it unchanged gives back every byte of
// it, for any line the Player Type can read: only a "_" in a value column
// comes back as a space, since the fields show it as an empty position.
#include "ApplyPlayerLine.h"
#include "MaskedEntryFields.h"
#include "PlayerLineGenerators.h"
#include "ReadPlayerLine.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace zub {
namespace {

RC_GTEST_PROP(PlayerLineProperty, ReadThenUnchangedApplyKeepsEveryByte, ()) {
    const PlayerType type = *test::anyPlayerType();
    const std::string line = *test::playerLineFor(type);
    std::string expected = line;
    const std::vector<int> kinds = test::columnKinds(type, static_cast<int>(line.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (kinds[i + 1] != 0 && expected[i] == '_')
            expected[i] = ' ';

    LineList roster({std::string(40, ' '), line});
    test::MaskedEntryFields fields;
    RC_ASSERT(readPlayerLine(roster, 1, type, fields.fields));
    applyPlayerLine(roster, 1, type, fields.fields);
    RC_ASSERT(std::string(roster.get(1)) == expected);
    RC_ASSERT(std::string(roster.get(0)) == std::string(40, ' '));
}

} // namespace
} // namespace zub
