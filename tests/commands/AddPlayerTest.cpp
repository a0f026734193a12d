// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Add Player: a blank batter line numbered one above the last line, selected;
// refused on a full roster; when the number cannot be worked out nothing is
// appended.
#include "AddPlayer.h"
#include "RosterSamples.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

using test::blankLines;
using test::errorOf;
using test::withoutSlot15;

TEST(AddPlayer, AppendsTheNextSlotAndSelectsIt) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string slot;
    } cases[] = {
        {"36 lines get slot 35", withoutSlot15(), "35"},
        {"short file", {blankLines()[0], "01", "02", "03", "04", "05"}, "06"},
        {"pitcher line last", {blankLines()[10], blankLines()[11]}, "11"},
        {"leading space", {"*", " 7"}, "08"},
        {"negative", {"-5"}, "-4"},
        {"ninety-nine", {"99"}, "10"},
        {"hex", {"$F"}, "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        const AddPlayerResult result = addPlayer(roster);
        EXPECT_FALSE(result.rosterFull);
        std::vector<std::string> expected = c.lines;
        expected.push_back(c.slot + std::string(96, ' '));
        EXPECT_EQ(roster.lines(), expected);
        EXPECT_EQ(result.selected, static_cast<int>(c.lines.size()));
    }
}

TEST(AddPlayer, FullRosterIsRefused) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"blank roster", blankLines()},
        {"38 lines",
         [] {
             auto lines = blankLines();
             lines.push_back("35");
             return lines;
         }()},
        // Refused on the count alone, before the last line is read.
        {"37 lines ending in a header", std::vector<std::string>(37, "*")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        EXPECT_TRUE(addPlayer(roster).rosterFull);
        EXPECT_EQ(roster.lines(), c.lines);
    }
    EXPECT_STREQ(kRosterFullMessage, "Roster is full.");
}

TEST(AddPlayer, SlotThirtyFiveThenFull) {
    LineList roster(withoutSlot15());
    EXPECT_EQ(addPlayer(roster).selected, 36);
    EXPECT_TRUE(addPlayer(roster).rosterFull);
    EXPECT_EQ(roster.count(), 37);
}

// A number that cannot be read appends nothing: no line of 98 spaces without
// a slot number is left behind.
TEST(AddPlayer, UnreadableNumberAppendsNothing) {
    auto benchLast = blankLines();
    benchLast.resize(26); // the bench holds no slot: "*Bench" is the last line
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string error;
    } cases[] = {
        {"bench header last", benchLast, "'*B' is not a valid integer value"},
        {"empty roster", {}, "List index out of bounds (-1)"},
        {"empty last line", {"01", ""}, test::kRange},
        {"one-character last line", {"01", "5"}, test::kRange},
        {"spaces", {"01", "  " + std::string(96, ' ')}, "'  ' is not a valid integer value"},
        {"trailing space", {"01", "5 "}, "'5 ' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        EXPECT_EQ(errorOf([&] { addPlayer(roster); }), c.error);
        EXPECT_EQ(roster.lines(), c.lines);
    }
}

} // namespace
} // namespace zub
