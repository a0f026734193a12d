// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The blank roster: 37 lines, section headers exactly as a new team file has
// them, blank player lines of slots 01 to 34.
#include "BlankRoster.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace zub {
namespace {

// Checks buildBlankRoster against header texts spelled out in full here, so the expected columns
// do not come from the code under test. built() runs it on a LineList and hands back the lines.
// The first two tests fix the absolute content, headers and then player lines; later ones compare
// one build with another, which shows only what the word or the earlier lines change. The last two
// call the slot and player line functions directly.
const std::string kFirstDef =
    "*                           AB Hit  2B  3B  HR  BB  SO RBI B DEF SB CS "
    "Gam Gam-P Gam-P Gam-P Gam-P";
const std::string kFirstErr =
    "*                           AB Hit  2B  3B  HR  BB  SO RBI B ERR SB CS "
    "Gam Gam-P Gam-P Gam-P Gam-P";
const std::string kPitchers =
    "*Pitchers                  Inn Hit  2B  3B  HR  BB  SO ERA T   W  L  S Gam  St";
const std::string kBenchDef =
    "*Bench                      AB Hit  2B  3B  HR  BB  SO RBI B DEF SB CS "
    "Gam Gam-P Gam-P Gam-P Gam-P";
const std::string kBenchErr =
    "*Bench                      AB Hit  2B  3B  HR  BB  SO RBI B ERR SB CS "
    "Gam Gam-P Gam-P Gam-P Gam-P";

// `before` is what the list holds when the build starts; left out, the build starts from an empty
// list.
std::vector<std::string> built(const std::string& word, std::vector<std::string> before = {}) {
    LineList roster(std::move(before));
    buildBlankRoster(roster, word);
    return roster.lines();
}

TEST(BlankRoster, HeaderLinesCarryTheDefenseWord) {
    const struct {
        const char* name;
        const char* word;
        // References are enough: they bind to the namespace-scope constants, which outlive the
        // table.
        const std::string& first;
        const std::string& bench;
    } cases[] = {{"DEF", "DEF", kFirstDef, kBenchDef}, {"ERR", "ERR", kFirstErr, kBenchErr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = built(c.word);
        // ASSERT ends the test here on a wrong count, before indexes 10 and 25 could reach past
        // the end.
        ASSERT_EQ(lines.size(), 37u);
        EXPECT_EQ(lines[0], c.first);
        EXPECT_EQ(lines[10], kPitchers);
        EXPECT_EQ(lines[25], c.bench);
        EXPECT_EQ(lines[0].size(), 98u);
        EXPECT_EQ(lines[10].size(), 78u);
        EXPECT_EQ(lines[25].size(), 98u);
    }
}

TEST(BlankRoster, PlayerLinesAreSlotNumbersAndSpaces) {
    const auto lines = built("DEF");
    ASSERT_EQ(lines.size(), 37u);
    const struct {
        const char* name;
        int firstIndex;
        int lastIndex;
        int firstSlot;
        std::size_t length;
    } sections[] = {{"starting batters", 1, 9, 1, 98},
                    {"pitchers", 11, 24, 10, 81},
                    {"bench batters", 26, 36, 24, 98}};
    for (const auto& s : sections) {
        SCOPED_TRACE(s.name);
        for (int i = s.firstIndex; i <= s.lastIndex; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            char slot[3];
            std::snprintf(slot, sizeof slot, "%02d", s.firstSlot + i - s.firstIndex);
            EXPECT_EQ(line, slot + std::string(s.length - 2, ' ')) << "line " << i;
        }
    }
    EXPECT_EQ(lines[9].substr(0, 2), "09");
    EXPECT_EQ(lines[11].substr(0, 2), "10");
    EXPECT_EQ(lines[26].substr(0, 2), "24");
}

TEST(BlankRoster, WordChangesOnlyLinesZeroAndTwentyFive) {
    const auto def = built("DEF");
    const auto err = built("ERR");
    for (std::size_t i = 0; i < def.size(); ++i) {
        SCOPED_TRACE(i);
        // The word fills columns 61 to 63, so the expected line is 61 characters, the word, and
        // the rest from column 64.
        if (i == 0 || i == 25)
            EXPECT_EQ(def[i].substr(0, 61) + "ERR" + def[i].substr(64), err[i]);
        else
            EXPECT_EQ(def[i], err[i]);
    }
}

TEST(BlankRoster, TeamHeaderPositionsAreBlank) {
    // Column 0 holds the asterisk and "AB" starts at column 28; these are the 27 between them.
    EXPECT_EQ(built("DEF")[0].substr(1, 27), std::string(27, ' '));
}

TEST(BlankRoster, ReplacesWhateverTheRosterHeld) {
    const struct {
        const char* name;
        std::vector<std::string> before;
    } cases[] = {{"empty", {}},
                 {"fewer lines", {"*x", "01"}},
                 {"more lines", std::vector<std::string>(50, std::string(98, 'z'))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(built("ERR", c.before), built("ERR"));
    }
}

// Each line saved with CR LF gives the 3,442-byte blank team file.
TEST(BlankRoster, SavesAs3442Bytes) {
    std::size_t bytes = 0;
    // Line texts: 22 of 98, one of 78 and 14 of 81 make 3,368; two bytes of line end for each of
    // 37 lines add 74.
    for (const std::string& line : built("DEF"))
        bytes += line.size() + 2;
    EXPECT_EQ(bytes, 3442u);
}

// A minus sign counts as one of the two characters, so -12 gives "-1". From 100 on, different
// numbers share a text: 100 and 101 both give "10".
TEST(TwoDigitSlot, ShortNumbersTakeAZeroLongOnesTheirFirstTwoDigits) {
    const struct {
        const char* name;
        int number;
        const char* text;
    } cases[] = {
        {"one", 1, "01"},   {"nine", 9, "09"},        {"ten", 10, "10"},
        {"34", 34, "34"},   {"99", 99, "99"},         {"100", 100, "10"},
        {"101", 101, "10"}, {"110", 110, "11"},       {"1000", 1000, "10"},
        {"zero", 0, "00"},  {"minus four", -4, "-4"}, {"minus twelve", -12, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(twoDigitSlot(c.number), c.text);
    }
}

TEST(BlankPlayerLines, HaveTheirLayoutLength) {
    EXPECT_EQ(blankBatterLine(5), "05" + std::string(96, ' '));
    EXPECT_EQ(blankPitcherLine(12), "12" + std::string(79, ' '));
}

} // namespace
} // namespace zub
