// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Reorder Slots: every player line numbered in roster order through all
// sections, headers skipped; an error leaves every line as it was.
#include "ReorderSlots.h"
#include "RosterSamples.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

using test::blankLines;
using test::errorOf;
using test::with;
using test::withoutSlot15;

// The slot numbers of the player lines, in roster order.
std::vector<std::string> slotNumbers(const LineList& roster) {
    std::vector<std::string> out;
    for (const std::string& line : roster.lines())
        if (line[0] != '*')
            out.push_back(line.substr(0, 2));
    return out;
}

std::vector<std::string> numbersFromOne(int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n)
        out.push_back((n < 10 ? "0" : "") + std::to_string(n));
    return out;
}

TEST(ReorderSlots, BlankRosterStaysAsItIs) {
    LineList roster(blankLines());
    reorderSlots(roster);
    EXPECT_EQ(roster.lines(), blankLines());
}

TEST(ReorderSlots, GapAfterRemoveIsClosed) {
    LineList roster(withoutSlot15());
    reorderSlots(roster);
    EXPECT_EQ(slotNumbers(roster), numbersFromOne(33));
    EXPECT_EQ(roster.get(23), "22" + std::string(79, ' ')); // last pitcher
    EXPECT_EQ(roster.get(25), "23" + std::string(96, ' ')); // first bench batter

    roster.add("35" + std::string(96, ' ')); // as Add Player leaves it
    reorderSlots(roster);
    EXPECT_EQ(slotNumbers(roster), numbersFromOne(34));
}

TEST(ReorderSlots, OnlyCharactersOneAndTwoChange) {
    const std::vector<std::string> lines = {
        "*Pitchers", "77    6 Trammell", std::string(98, ' '), "*", "7x", "*Bench"};
    LineList roster(lines);
    reorderSlots(roster);
    EXPECT_EQ(roster.lines(),
              (std::vector<std::string>{"*Pitchers", "01    6 Trammell",
                                        "02" + std::string(96, ' '), "*", "03", "*Bench"}));
}

TEST(ReorderSlots, NothingToNumber) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {{"empty roster", {}}, {"headers only", {"*", "*Pitchers", "*Bench"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        reorderSlots(roster);
        EXPECT_EQ(roster.lines(), c.lines);
    }
}

// Above 99 a number keeps the first two characters of its decimal text.
TEST(ReorderSlots, MoreThan99PlayerLines) {
    std::vector<std::string> lines = {blankLines()[0]};
    for (int n = 0; n < 120; ++n)
        lines.push_back("00 player");
    LineList roster(lines);
    reorderSlots(roster);
    const struct {
        const char* name;
        int index;
        const char* slot;
    } cases[] = {{"99th", 99, "99"},   {"100th", 100, "10"}, {"101st", 101, "10"},
                 {"109th", 109, "10"}, {"110th", 110, "11"}, {"120th", 120, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roster.get(c.index), std::string(c.slot) + " player");
    }
}

// A line that cannot be renumbered stops the command before any line is
// written: the roster keeps every old number.
TEST(ReorderSlots, ErrorLeavesEveryLineAsItWas) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty line", {"*", "09", "", "12"}},
        {"one-character player line", {"*", "09", "7", "12"}},
        {"empty last line after a gap",
         [] {
             auto lines = withoutSlot15();
             lines.push_back("");
             return lines;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        EXPECT_EQ(errorOf([&] { reorderSlots(roster); }), test::kRange);
        EXPECT_EQ(roster.lines(), c.lines);
    }
}

} // namespace
} // namespace zub
