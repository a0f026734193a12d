// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Label11Click: the defense word of line 0 and the "* B"/"*Be" header lines
// switches between "DEF" and "ERR"; an error leaves every line as it was.
#include "DefenseToggle.h"
#include "BlankRoster.h"
#include "Errors.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

std::vector<std::string> blank(const std::string& word) {
    LineList roster;
    buildBlankRoster(roster, word);
    return roster.lines();
}

// Works on a copy. A three-letter word keeps the line's length; a line of fewer than 61 characters
// makes replace throw std::out_of_range.
std::string withWord(std::string line, const std::string& word) {
    line.replace(61, 3, word);
    return line;
}

// The comparison is exact in case and length: "err" and "ERR " give "ERR", just as "DEF" does.
TEST(NextDefenseWord, IsDefOnlyAfterExactlyErr) {
    const struct {
        const char* name;
        const char* caption;
        const char* word;
    } cases[] = {{"ERR", "ERR", "DEF"},
                 {"DEF", "DEF", "ERR"},
                 {"small err", "err", "ERR"},
                 {"empty", "", "ERR"},
                 {"trailing space", "ERR ", "ERR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextDefenseWord(c.caption), c.word);
    }
}

TEST(DefenseToggle, BlankRosterTogglesLinesZeroAndTwentyFiveAndBack) {
    LineList roster(blank("DEF"));
    EXPECT_EQ(toggleDefense(roster, "DEF"), "ERR");
    EXPECT_EQ(roster.lines(), blank("ERR"));
    EXPECT_EQ(toggleDefense(roster, "ERR"), "DEF");
    EXPECT_EQ(roster.lines(), blank("DEF"));
}

// A loaded file already says "ERR" while the caption still shows "DEF".
TEST(DefenseToggle, LoadedErrFileWithDefCaption) {
    LineList roster(blank("ERR"));
    // The lines already say "ERR", so this first toggle changes none of them; only the returned
    // word moves on, and the next toggle brings "DEF".
    EXPECT_EQ(toggleDefense(roster, "DEF"), "ERR");
    EXPECT_EQ(roster.lines(), blank("ERR"));
    EXPECT_EQ(toggleDefense(roster, "ERR"), "DEF");
    EXPECT_EQ(roster.lines(), blank("DEF"));
}

TEST(DefenseToggle, OnlyExactStartsTakeTheWord) {
    // Each start below has three characters, so 3 + 58 puts the word at column 61, and 61 + 3 + 34
    // gives the full 98.
    const std::string tail = std::string(58, ' ') + "DEF" + std::string(34, ' ');
    const struct {
        const char* name;
        std::string start;
        bool rewritten;
    } cases[] = {
        {"star space B", "* B", true},  {"bench", "*Be", true},
        {"capital E", "*BE", false},    {"small b e", "*be", false},
        {"star space b", "* b", false}, {"blanked bench", "*B ", false},
        {"pitchers", "*Pi", false},     {"player line", "05 ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = blank("DEF");
        lines[25] = c.start + tail; // in the bench header's place and at the end
        // This copy lands at index 37, behind the last player line: the search must go on after a
        // match and reach the end of the list.
        lines.push_back(c.start + tail);
        LineList roster(lines);
        toggleDefense(roster, "DEF");
        const std::string expected = c.rewritten ? withWord(c.start + tail, "ERR") : c.start + tail;
        EXPECT_EQ(roster.get(25), expected);
        EXPECT_EQ(roster.get(37), expected);
        EXPECT_EQ(roster.get(0), withWord(lines[0], "ERR"));
    }
}

TEST(DefenseToggle, LineZeroIsRewrittenWhateverItBeginsWith) {
    std::vector<std::string> lines = blank("DEF");
    lines[0] = "*A" + std::string(96, ' ');  // cleared by Clear Line
    // The third character is now a space, so the line no longer starts with "*Be" and its blank
    // columns 61 to 63 stay blank.
    lines[25] = "*B" + std::string(96, ' '); // likewise: no longer a bench header
    LineList roster(lines);
    toggleDefense(roster, "DEF");
    EXPECT_EQ(roster.get(0), withWord(lines[0], "ERR"));
    EXPECT_EQ(roster.get(25), lines[25]);
}

TEST(DefenseToggle, PlayerValuesAtTheColumnStay) {
    std::vector<std::string> lines = blank("DEF");
    // One batter line and one pitcher line. After two toggles the headers are back at "DEF", so
    // the whole roster can be compared; a value overwritten on the way would not come back.
    lines[3] = withWord(lines[3], "123");
    lines[12] = withWord(lines[12], " 45");
    LineList roster(lines);
    toggleDefense(roster, "DEF");
    toggleDefense(roster, "ERR");
    EXPECT_EQ(roster.lines(), lines);
}

TEST(DefenseToggle, ErrorLeavesEveryLineAsItWas) {
    // 6 + 50 = 56 characters: it matches "*Be" but ends before the word's column.
    const std::string shortBench = "*Bench" + std::string(50, ' ');
    const struct {
        const char* name;
        std::vector<std::string> lines;
        const char* error;
    } cases[] = {
        {"empty roster", {}, "List index out of bounds (0)"},
        {"line zero shorter than 64", {std::string(63, '*')}, "Range check error"},
        {"empty line",
         {blank("DEF")[0], blank("DEF")[1], "", blank("DEF")[25]},
         "Range check error"},
        {"two-character line after the bench",
         {blank("DEF")[0], blank("DEF")[25], "01"},
         "Range check error"},
        {"matching line shorter than 64", {blank("DEF")[0], shortBench}, "Range check error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        try {
            toggleDefense(roster, "DEF");
            // Does not leave the test, so the lines are still compared below.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(roster.lines(), c.lines);
    }
}

} // namespace
} // namespace zub
