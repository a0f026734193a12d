// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Remove: deletes the selected player line of slot 10 or above and selects
// the line that followed it; headers and slots below 10 stay silently.
#include "RemoveSlot.h"
#include "RosterSamples.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

using test::blankIndexOf;
using test::blankLines;
using test::errorOf;

// After a deletion the next line moves up into the same index, so the selection number stays
// equal: removing slot 12 at index 13 leaves 13 selected, now slot 13. Removing slot 23 at index
// 24 selects the bench header that moves up there. Only index 36 has no follower, which gives -1.
TEST(RemoveSlot, DeletesAndSelectsTheFollowingLine) {
    const struct {
        const char* name;
        int selected;
        int selectedAfter;
    } cases[] = {
        {"pitcher slot 12", blankIndexOf(12), blankIndexOf(12)},
        {"slot 10 after the header", blankIndexOf(10), blankIndexOf(10)},
        {"last pitcher before the bench header", blankIndexOf(23), blankIndexOf(23)},
        {"last line", 36, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(blankLines());
        EXPECT_EQ(removeSlot(roster, c.selected), c.selectedAfter);
        std::vector<std::string> expected = blankLines();
        expected.erase(expected.begin() + c.selected);
        EXPECT_EQ(roster.lines(), expected); // the others keep their numbers
    }
}

// The two characters are converted to a number before the comparison with 10, so "$A" counts as
// hexadecimal 10 and goes, while " 9" and "-5" are valid numbers below 10 and stay.
TEST(RemoveSlot, NumberReadWithTheIntegerConversion) {
    const struct {
        const char* name;
        std::string line;
        bool removed;
    } cases[] = {
        {"10", "10", true},    {"99", "99", true},          {"hex 10", "$A", true},
        {"nine", "09", false}, {"space nine", " 9", false}, {"negative", "-5", false},
        {"zero", "00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster({"01", c.line, "12"});
        // Returns 1 whether or not the line goes: either the follower moved up to index 1 or the
        // selection did not change. Only the count, 2 or 3, tells the two apart.
        EXPECT_EQ(removeSlot(roster, 1), 1);
        EXPECT_EQ(roster.count(), c.removed ? 2 : 3);
    }
}

// A lone "*" is recognised as a header by its first character, before a second one is needed; a
// lone "7" is a range error in the test below. A selection of -1 comes back as -1 without an
// error.
TEST(RemoveSlot, ProtectedLinesStaySilently) {
    const std::vector<std::string> lines = {blankLines()[0], "05", "*", "*Pitchers", "10"};
    const struct {
        const char* name;
        int selected;
    } cases[] = {{"no selection", -1},
                 {"slot 05", 1},
                 {"single star", 2},
                 {"pitcher header", 3},
                 {"first line", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(lines);
        EXPECT_EQ(removeSlot(roster, c.selected), c.selected);
        EXPECT_EQ(roster.lines(), lines);
    }
}

TEST(RemoveSlot, UnreadableLineDeletesNothing) {
    const struct {
        const char* name;
        std::string line;
        std::string error;
    } cases[] = {
        {"empty", "", test::kRange},
        {"one character", "7", test::kRange},
        {"spaces", std::string(98, ' '), "'  ' is not a valid integer value"},
        {"trailing space", "1 ", "'1 ' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = {"01", c.line, "12"};
        LineList roster(lines);
        EXPECT_EQ(errorOf([&] { removeSlot(roster, 1); }), c.error);
        EXPECT_EQ(roster.lines(), lines);
    }
}

// Index 1 equals the count of a one-line roster, the smallest index past the end. Unlike -1, it
// raises an error.
TEST(RemoveSlot, SelectionPastTheEndIsAListError) {
    LineList roster({"10"});
    EXPECT_EQ(errorOf([&] { removeSlot(roster, 1); }), "List index out of bounds (1)");
    EXPECT_EQ(roster.count(), 1);
}

} // namespace
} // namespace zub
