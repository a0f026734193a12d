// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ApplyPlayerLine.h"
#include "BlankRoster.h"
#include "EntryTestSupport.h"
#include "MaskedEntryFields.h"
#include "ReadPlayerLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zub {
namespace {

using test::FieldTexts;
using test::kBatter;
using test::kBatter4;
using test::kBatterValues;
using test::kPitcher;
using test::kPitcherValues;
using test::kRange;
using test::merged;
using test::with;

// Checks applyPlayerLine, which writes the texts of the entry fields into one roster line at the
// columns of the given player type. Each case puts a line between two others, fills the fields,
// applies them and compares the error, the whole list and the fields afterwards. A second test
// reads a line into the fields with readPlayerLine and applies them unchanged, expecting the same
// bytes back. Columns passed to with() count from 1, while substr() counts from 0.
const PlayerType kBat = PlayerType::BatterStarting;
const PlayerType kPit = PlayerType::Pitcher;

// Shortens a line to test how the columns beyond its end are handled; a line that is already
// shorter comes back whole.
std::string cut(const std::string& line, std::size_t length) {
    return line.substr(0, length);
}
// A blank line for slot 1, cut so that it ends before, inside or after a Gam-P column.
std::string blankBatter(std::size_t length) {
    return cut(blankBatterLine(1), length);
}

// Every field full of "7", a Gam-P field "777-7".
FieldTexts allSevens() {
    // The empty text has the field's full width, so its size gives the number of sevens. The Gam-P
    // mask has a dash in its fourth place, which the text must keep.
    FieldTexts out;
    for (const FieldLayout& row : kEntryLayout)
        out[row.number] = row.mask == kGamPMask ? "777-7" : std::string(row.emptyText.size(), '7');
    return out;
}

// One line with the fields to apply to it, and what must come out.
struct ApplyCase {
    const char* name;
    std::string line;
    PlayerType type;
    FieldTexts fields; // fields not named are empty
    std::string error;
    // After an error this equals the line before it, since nothing may be written in part.
    std::string expected; // the line afterwards
    // -1 stands for no selection and must give the list's own index error.
    int index = 1;        // the line stands between two others, at 1
};

// The "Batter" lengths show which columns a line must reach. With 45 to 73 characters it is out of
// range, while 74 is enough if field 16 is empty; otherwise the line must reach 80. The later
// Gam-P columns end at 86, 92 and 98 and are skipped without an error when the line stops short,
// so at 85 the last five spaces stay. A pitcher's line must reach 78, and its column 81 is skipped
// if it is missing.
std::vector<ApplyCase> applyCases() {
    // As long as a full batter line, so that any character no field writes can be seen as "#"
    // afterwards.
    const std::string hashes(98, '#');
    return {
        {"BatterOverBlankLine", blankBatterLine(1), kBat, kBatterValues, "", kBatter4},
        {"PitcherOverBlankLine", blankPitcherLine(10), kPit, kPitcherValues, "", kPitcher},
        {"KeepsSlotNumber", blankBatterLine(27), kBat, kBatterValues, "",
         "27" + kBatter4.substr(2)},
        // Only the columns: slot, 3-6, 9 and the separators keep their "#".
        {"BatterWritesOnlyItsColumns", hashes, kBat, allSevens(), "",
         "######77#777777777777777777777#777#777#777#777#777#777#777#7#777777777#777#777-7#777-7#"
         "777-7#777-7"},
        {"PitcherWritesOnlyItsColumns", hashes, kPit, allSevens(), "",
         "######77#777777777777777777777#777#777#777#777#777#777#777#7#777777777#777#777##7#######"
         "##########"},
        {"EmptySharedFieldsWriteSpaces", kBatter4, kBat,
         merged(kBatterValues, {{2, ""}, {3, ""}, {11, ""}}), "",
         with(with(with(kBatter4, 10, std::string(18, ' ')), 28, "   "), 60, " ")},
        {"EmptyGamPKeepsColumn", with(kBatter4, 76, "  5-C"), kBat,
         merged(kBatterValues, {{16, ""}, {17, ""}, {18, ""}, {19, ""}}), "",
         with(kBatter4, 76, "  5-C")},
        {"Short44IsLeftAlone", cut(kBatter, 44), kBat, {{1, "99"}}, "", cut(kBatter, 44)},
        {"Length45", cut(kBatter, 45), kBat, {{1, "99"}}, kRange, cut(kBatter, 45)},
        {"Length73", cut(kBatter, 73), kBat, {{1, "99"}}, kRange, cut(kBatter, 73)},
        {"Batter74EmptyGamP", blankBatter(74), kBat, merged(kBatterValues, {{16, ""}}), "",
         cut(kBatter4, 74)},
        {"Batter74WithGamP", blankBatter(74), kBat, kBatterValues, kRange, blankBatter(74)},
        {"Batter79WithGamP", blankBatter(79), kBat, kBatterValues, kRange, blankBatter(79)},
        {"Batter80", blankBatter(80), kBat, kBatterValues, "", cut(kBatter4, 80)},
        {"Batter85", blankBatter(85), kBat, kBatterValues, "", cut(kBatter4, 80) + "     "},
        {"Batter86", blankBatter(86), kBat, kBatterValues, "", cut(kBatter4, 86)},
        {"Batter91", blankBatter(91), kBat, kBatterValues, "", cut(kBatter4, 86) + "     "},
        {"Batter92", blankBatter(92), kBat, kBatterValues, "", cut(kBatter4, 92)},
        {"Batter97", blankBatter(97), kBat, kBatterValues, "", cut(kBatter4, 92) + "     "},
        {"Pitcher74", cut(blankPitcherLine(10), 74), kPit, kPitcherValues, kRange,
         cut(blankPitcherLine(10), 74)},
        {"Pitcher77", cut(blankPitcherLine(10), 77), kPit, kPitcherValues, kRange,
         cut(blankPitcherLine(10), 77)},
        {"Pitcher78IgnoresHc", cut(blankPitcherLine(10), 78), kPit, kPitcherValues, "",
         cut(kPitcher, 78)},
        {"Pitcher80IgnoresHc", cut(blankPitcherLine(10), 80), kPit, kPitcherValues, "",
         cut(kPitcher, 78) + "  "},
        {"PitcherKeeps79And80", with(kPitcher, 79, "@@"), kPit,
         merged(kPitcherValues, {{26, "  7"}, {24, "R"}}), "",
         with(with(with(kPitcher, 79, "@@"), 76, "  7"), 81, "R")},
        {"PitcherLineUnderBatterType", kPitcher, kBat, kBatterValues, "",
         "10" + kBatter4.substr(2, 78) + "2"},
        {"PitcherLineUnderBatterTypeEmptyGamP", kPitcher, kBat, merged(kBatterValues, {{16, ""}}),
         "", "10" + kBatter4.substr(2, 72) + kPitcher.substr(74)},
        {"BatterLineUnderPitcherType", kBatter4, kPit, kPitcherValues, "",
         "01" + kPitcher.substr(2, 76) + kBatter4.substr(78, 2) + "2" + kBatter4.substr(81)},
        {"NoSelection", kBatter4, kBat, {{1, "99"}}, "List index out of bounds (-1)", kBatter4, -1},
    };
}

// GoogleTest finds this by its name and prints the case with it. Without it a failure would show
// the raw bytes of the struct.
void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; roster and fields are built anew for each player type.
class ApplyPlayerLine : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyPlayerLine, PatchesTheColumnsOfTheType) {
    const ApplyCase& c = GetParam();
    // Both batter types must write the same characters.
    const std::vector<PlayerType> types =
        isPitcher(c.type) ? std::vector{c.type}
                          : std::vector{PlayerType::BatterStarting, PlayerType::BatterBench};
    for (PlayerType type : types) {
        SCOPED_TRACE(type == PlayerType::BatterBench ? "Bench" : "");
        // The lines on either side differ from the one under test, so a write to the wrong index
        // shows up in the comparison of the whole list.
        LineList roster{{firstHeaderLine("DEF"), c.line, kPitcher}};
        test::MaskedEntryFields f;
        // The fields start out empty, and those a case leaves out stay so. Applying them writes
        // spaces, except in an empty Gam-P field, which leaves its column as it was.
        for (const auto& [n, text] : c.fields)
            f.set(n, text);
        // Taken after the fields are filled, so it already holds the texts as the masks show them.
        const auto fieldsBefore = f.playerTexts();

        EXPECT_EQ(test::errorOf([&] { applyPlayerLine(roster, c.index, type, f.fields); }),
                  c.error);

        // Compared after errors as well: a line that is too short must be left whole, even in the
        // columns it does have.
        EXPECT_EQ(roster.lines(),
                  (std::vector<std::string>{firstHeaderLine("DEF"), c.expected, kPitcher}));
        // Applying reads the fields and must not change them.
        EXPECT_EQ(f.playerTexts(), fieldsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ApplyPlayerLine, ::testing::ValuesIn(applyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A line and the type it is read and applied under; no expected text is needed, as the line itself
// is the expectation.
struct RoundTripCase {
    const char* name;
    std::string line;
    PlayerType type;
};

// Reading a line under the type of its section and applying it unchanged gives
// the same bytes back, whatever the unused characters hold.
TEST(ApplyPlayerLine, ReadThenApplyLeavesTheLineAsItWas) {
    // The foreign characters stand at 3 to 6, 9 and 31 of a batter's line, and at 3 to 6, 9 and 79
    // to 80 of a pitcher's. No field owns these places, so they can survive only if applying
    // leaves them alone.
    const RoundTripCase cases[] = {
        {"Batter", kBatter, kBat},
        {"BatterFourGamP", kBatter4, PlayerType::BatterBench},
        {"Pitcher", kPitcher, kPit},
        {"BlankBatter", blankBatterLine(5), kBat},
        {"BlankPitcher", blankPitcherLine(12), kPit},
        {"Batter80", cut(kBatter4, 80), kBat},
        {"Batter86", cut(kBatter4, 86), kBat},
        {"Batter92", cut(kBatter4, 92), kBat},
        {"Pitcher78", cut(kPitcher, 78), kPit},
        {"ForeignBatterCharacters", with(with(with(kBatter4, 3, "\xe9x#y"), 9, "|"), 31, "\x80"),
         kBat},
        {"ForeignPitcherCharacters", with(with(with(kPitcher, 3, "abcd"), 9, "\xff"), 79, "zz"),
         kPit},
        {"BatterLineUnderPitcherType", kBatter4, kPit},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster{{c.line}};
        // New fields for each case, so that no text from the line before can hide a column that
        // was not read.
        test::MaskedEntryFields f;
        // If the line were not read, the fields would be empty and the comparison below would fail
        // for the wrong reason.
        ASSERT_TRUE(readPlayerLine(roster, 0, c.type, f.fields));
        applyPlayerLine(roster, 0, c.type, f.fields);
        EXPECT_EQ(roster.get(0), c.line);
    }
}

// Column 14 is the fifth character of field 2, which covers 10 to 27. The mask takes "_" for an
// empty position, so the field gives back a space and the line changes in that one byte.
TEST(ApplyPlayerLine, UnderscoreInAValueComesBackAsSpace) {
    LineList roster{{with(kBatter4, 14, "_")}};
    test::MaskedEntryFields f;
    readPlayerLine(roster, 0, kBat, f.fields);
    applyPlayerLine(roster, 0, kBat, f.fields);
    EXPECT_EQ(roster.get(0), with(kBatter4, 14, " "));
}

} // namespace
} // namespace zub
