// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Player Switch: the lines of two slots change places whole, then every slot
// is renumbered; a slot number that no line carries, or any error, leaves the
// roster as it was.
#include "PlayerSwitch.h"
#include "RosterSamples.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

using test::blankIndexOf;
using test::blankLines;
using test::errorOf;
using test::with;
using test::withoutSlot15;

// The blank roster with names in slots 05, 07 and 12 (a pitcher).
std::vector<std::string> namedRoster() {
    std::vector<std::string> lines = blankLines();
    lines[5] = with(lines[5], 10, "Trammell, D");
    lines[7] = with(lines[7], 10, "Whitaker, L");
    // Slot 12 sits at index 13 because the pitchers' header at index 10 pushes every slot from 10
    // on one index further down.
    lines[13] = with(lines[13], 10, "Raines, H");
    return lines;
}

struct SwitchCase {
    const char* name;
    std::vector<std::string> lines;
    std::string first;
    std::string second;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& os, const SwitchCase& c) {
    return os << c.name;
}

// Holds no state: each case builds its own roster in the test body.
class PlayerSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PlayerSwitch, ExchangesAndRenumbers) {
    const SwitchCase& c = GetParam();
    LineList roster(c.lines);
    EXPECT_FALSE(playerSwitch(roster, c.first, c.second).notFound);
    EXPECT_EQ(roster.lines(), c.expected);
}

// Builds the expected roster without the command: whole lines trade places, then their first two
// characters trade back, so each index keeps its slot number. For indexes 5 and 13, the Trammell
// line lands at 13 and is renumbered from 05 to 12, while the Raines line at 5 becomes 05. Both
// lines need at least two characters.
std::vector<std::string> switched(std::vector<std::string> lines, int a, int b) {
    std::swap(lines[a], lines[b]);
    // Saved first, because the next statement overwrites these two characters.
    const std::string slotA = lines[b].substr(0, 2);
    lines[b].replace(0, 2, lines[a].substr(0, 2));
    lines[a].replace(0, 2, slotA);
    return lines;
}

// After slot 15 was removed every later line moves one number down.
std::vector<std::string> renumberedWithoutSlot15(std::vector<std::string> lines) {
    // Counts player lines only, so a header neither uses up a number nor is changed. The line of
    // slot 16 is the fifteenth player line and becomes 15; the last one, 34, becomes 33.
    int n = 1;
    for (std::string& line : lines)
        if (line[0] != '*') {
            line.replace(0, 2, (n < 10 ? "0" : "") + std::to_string(n));
            ++n;
        }
    return lines;
}

// In GapIsClosed the removed line shifts slots 16 and 24 from indexes 17 and 26 to 16 and 25,
// hence the "- 1"; the exchange comes before the renumbering. In LaterOfTwoEqualNumbers "05"
// matches indexes 1 and 2 and the later one counts, so "second" trades with "other" and the order
// becomes first, other, second, numbered 01 to 03.
const SwitchCase kCases[] = {
    // Each line keeps its length: the batter section now holds an 81-character
    // pitcher line, the pitcher section a 98-character batter line.
    {"BatterWithPitcher", namedRoster(), "05", "12", switched(namedRoster(), 5, 13)},
    {"SecondBeforeFirst", namedRoster(), "12", "05", switched(namedRoster(), 5, 13)},
    {"SingleDigitInTheRightPosition", namedRoster(), " 5", " 7", switched(namedRoster(), 5, 7)},
    {"SameNumberTwice", namedRoster(), "07", "07", namedRoster()},
    {"SameNumberStillRenumbers", withoutSlot15(), "05", "05",
     renumberedWithoutSlot15(withoutSlot15())},
    {"GapIsClosed", withoutSlot15(), "16", "24",
     renumberedWithoutSlot15(
         switched(withoutSlot15(), blankIndexOf(16) - 1, blankIndexOf(24) - 1))},
    {"LaterOfTwoEqualNumbers",
     {"*", "05 first", "05 second", "07 other"},
     "05",
     "07",
     {"*", "01 first", "02 other", "03 second"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSwitch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Slots 15, 35, 36, 99 and 00 have no line in this roster. When both numbers are missing, the
// result holds the first.
TEST(PlayerSwitchNotFound, RosterStaysAndTheSlotIsNamed) {
    const struct {
        const char* name;
        std::string first;
        std::string second;
        int missing;
        std::string message;
    } cases[] = {
        {"first beyond the roster", "35", "05", 35, "Slot 35 was not found."},
        {"second zero", "05", "00", 0, "Slot 00 was not found."},
        {"both missing names the first", "36", "99", 36, "Slot 36 was not found."},
        {"removed slot", "15", "05", 15, "Slot 15 was not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(withoutSlot15());
        const PlayerSwitchResult result = playerSwitch(roster, c.first, c.second);
        // Has to be an ASSERT: the lines below dereference notFound, which must hold a value by
        // then.
        ASSERT_TRUE(result.notFound);
        EXPECT_EQ(*result.notFound, c.missing);
        EXPECT_EQ(slotNotFoundMessage(*result.notFound), c.message);
        // The gap at 15 is still there, so a switch that finds no slot does not renumber either.
        EXPECT_EQ(roster.lines(), withoutSlot15());
    }
    EXPECT_EQ(slotNotFoundMessage(5), "Slot 05 was not found.");
}

// The first field is converted before the second, so "1 " is reported although "  " would fail
// too. A space is accepted before the digit, as in " 5", but not after it. The bad roster lines
// fail even though 05 and 07 are both present, and in the last case the bad line comes after both
// matches: finding the two slots does not end the reading of the roster.
TEST(PlayerSwitchErrors, RosterStaysAsItWas) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::string first;
        std::string second;
        std::string error;
    } cases[] = {
        {"first field empty", namedRoster(), "  ", "05", "'  ' is not a valid integer value"},
        {"second field digit then space", namedRoster(), "05", "5 ",
         "'5 ' is not a valid integer value"},
        {"first field fails first", namedRoster(), "1 ", "  ", "'1 ' is not a valid integer value"},
        {"empty line", {"*", "05", "", "07"}, "05", "07", test::kRange},
        {"one-character player line", {"*", "05", "7", "07"}, "05", "07", test::kRange},
        {"player line of spaces after both matches",
         {"*", "05", "07", "    x"},
         "05",
         "07",
         "'  ' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster(c.lines);
        EXPECT_EQ(errorOf([&] { playerSwitch(roster, c.first, c.second); }), c.error);
        EXPECT_EQ(roster.lines(), c.lines);
    }
}

} // namespace
} // namespace zub
