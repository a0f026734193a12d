// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The roster half of Clear All: the blank roster, its header lines in the
// word of Label11's caption.
#include "ClearAll.h"
#include "BlankRoster.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

TEST(ClearAll, BuildsTheBlankRosterInTheCaptionsWord) {
    const struct {
        const char* name;
        const char* caption;
        const char* word;
    } cases[] = {{"DEF", "DEF", "DEF"},
                 {"ERR", "ERR", "ERR"},
                 {"small def", "def", "ERR"},
                 {"empty", "", "ERR"},
                 {"trailing space", "DEF ", "ERR"}};
    const std::vector<std::string> loaded = {"*x", "01 Smith", "", std::string(4095, 'q')};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList expected;
        buildBlankRoster(expected, c.word);
        LineList roster(loaded);
        clearAllRoster(roster, c.caption);
        EXPECT_EQ(roster.lines(), expected.lines());
        EXPECT_EQ(roster.count(), 37);
    }
}

} // namespace
} // namespace zub
