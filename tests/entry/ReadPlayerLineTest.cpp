// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "ReadPlayerLine.h"
#include "BlankRoster.h"
#include "EntryTestSupport.h"
#include "MaskedEntryFields.h"
#include "PlayerFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zub {
namespace {

using test::FieldTexts;
using test::kBatter4;
using test::kBatterValues;
using test::kPitcher;
using test::kPitcherValues;
using test::kRange;
using test::merged;
using test::pick;

// What the 21 player fields show when emptied. Fields 16 to 19 still hold a dash, so their empty
// text is "   - " and not five spaces. Numbers 20 to 23 are absent because they belong to the team
// header.
const FieldTexts kAllEmpty{{1, "  "},     {2, std::string(18, ' ')},
                           {3, "   "},    {4, "   "},
                           {5, "   "},    {6, "   "},
                           {7, "   "},    {8, "   "},
                           {9, "   "},    {10, "   "},
                           {11, " "},     {12, "   "},
                           {13, "   "},   {14, "   "},
                           {15, "   "},   {16, "   - "},
                           {17, "   - "}, {18, "   - "},
                           {19, "   - "}, {24, " "},
                           {26, "   "}};

// A number that kAllEmpty lacks, such as 20, makes pick throw std::out_of_range instead of quietly
// adding an empty text.
FieldTexts emptied(std::initializer_list<int> numbers) {
    return pick(kAllEmpty, numbers);
}
// Batter field numbers 1 to 19 follow the columns from left to right, so a line cut short reaches
// a run of fields that starts at 1. The cut cases can therefore be given by the last field they
// reach.
FieldTexts batterUpTo(int last) {
    FieldTexts out;
    for (int n = 1; n <= last; ++n)
        out[n] = kBatterValues.at(n);
    return out;
}
// The fields whose columns are the same for batters and pitchers. The types part ways after field
// 15, which ends at column 74.
FieldTexts pitcherShared() {
    return pick(kPitcherValues, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

// One line selected under one player type. The row gives the roster, the error text expected, the
// state of Apply before and after, and the fields that change.
struct ReadCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> roster;
    int index;
    PlayerType type;
    // Apply before the line is selected, and after, as the window sets it
    // from isPlayerLine before the columns are read.
    bool applyBefore;
    // When this is empty, the value that readPlayerLine returns is checked as well.
    std::string error;
    bool applyAfter;
    // The fields that take a new text; every other player field keeps its old one.
    FieldTexts changed;
};

const PlayerType kBat = PlayerType::BatterStarting;
const PlayerType kPit = PlayerType::Pitcher;

// Keeps columns 1 to `length`, so the number in a case name such as Batter73 is the last column
// the line still has.
std::string cut(const std::string& line, std::size_t length) {
    return line.substr(0, length);
}

// The cut lengths come in pairs around the last character of a column. Field 15 of a batter ends
// at column 74: length 73 stops with a range error after field 14, and length 74 still sets field
// 15 before the next field fails. From length 80 on there is no error, and Gam-P columns that the
// line doesn't fully hold come back empty: field 17 ends at column 86, so length 85 empties it and
// length 86 fills it.
std::vector<ReadCase> readCases() {
    return {
        {"BatterLine", {kBatter4}, 0, kBat, false, "", true, batterUpTo(19)},
        {"BenchReadsAsStarting",
         {kBatter4},
         0,
         PlayerType::BatterBench,
         false,
         "",
         true,
         batterUpTo(19)},
        {"PitcherLine", {kPitcher}, 0, kPit, false, "", true, kPitcherValues},
        {"BlankBatterLine",
         {blankBatterLine(5)},
         0,
         kBat,
         false,
         "",
         true,
         emptied({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
        {"BlankPitcherLine",
         {blankPitcherLine(12)},
         0,
         kPit,
         false,
         "",
         true,
         emptied({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 24, 26})},
        // Header lines and short lines empty all 21 fields and disable Apply.
        {"FirstLine", {firstHeaderLine("DEF")}, 0, kBat, true, "", false, kAllEmpty},
        {"PitchersLine", {pitcherHeaderLine()}, 0, kPit, true, "", false, kAllEmpty},
        {"StarWithPlayerData", {"*" + kBatter4.substr(1)}, 0, kBat, true, "", false, kAllEmpty},
        {"Length40", {cut(kBatter4, 40)}, 0, kBat, true, "", false, kAllEmpty},
        {"Length41", {cut(kBatter4, 41)}, 0, kBat, false, kRange, true, batterUpTo(5)},
        {"Batter73", {cut(kBatter4, 73)}, 0, kBat, false, kRange, true, batterUpTo(14)},
        {"Batter74", {cut(kBatter4, 74)}, 0, kBat, false, kRange, true, batterUpTo(15)},
        {"Batter79", {cut(kBatter4, 79)}, 0, kBat, false, kRange, true, batterUpTo(15)},
        {"Batter80",
         {cut(kBatter4, 80)},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(16), emptied({17, 18, 19}))},
        {"Batter85",
         {cut(kBatter4, 85)},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(16), emptied({17, 18, 19}))},
        {"Batter86",
         {cut(kBatter4, 86)},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(17), emptied({18, 19}))},
        {"Batter91",
         {cut(kBatter4, 91)},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(17), emptied({18, 19}))},
        {"Batter92",
         {cut(kBatter4, 92)},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(18), emptied({19}))},
        {"Batter97",
         {cut(kBatter4, 97)},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(18), emptied({19}))},
        {"Pitcher74", {cut(kPitcher, 74)}, 0, kPit, false, kRange, true, pitcherShared()},
        {"Pitcher77", {cut(kPitcher, 77)}, 0, kPit, false, kRange, true, pitcherShared()},
        // HC keeps what it showed: the line has no character 81.
        {"Pitcher78",
         {cut(kPitcher, 78)},
         0,
         kPit,
         false,
         "",
         true,
         merged(pitcherShared(), pick(kPitcherValues, {26}))},
        {"Pitcher80",
         {cut(kPitcher, 80)},
         0,
         kPit,
         false,
         "",
         true,
         merged(pitcherShared(), pick(kPitcherValues, {26}))},
        {"PitcherLineUnderBatterType",
         {kPitcher},
         0,
         kBat,
         false,
         "",
         true,
         merged(pitcherShared(), merged({{16, "2  - "}}, emptied({17, 18, 19})))},
        {"BatterLineUnderPitcherType",
         {kBatter4},
         0,
         kPit,
         false,
         "",
         true,
         merged(batterUpTo(15), {{26, "135"}, {24, " "}})},
        {"UnderscoreComesBackAsSpace",
         {test::with(test::with(kBatter4, 14, "_"), 29, "_")},
         0,
         kBat,
         false,
         "",
         true,
         merged(batterUpTo(19), {{2, "Tram ell, D       "}, {3, "4 2"}})},
        {"EmptyLine", {""}, 0, kBat, true, kRange, true, {}},
        {"NoSelection", {kBatter4}, -1, kBat, true, "List index out of bounds (-1)", true, {}},
        {"PastTheEnd", {kBatter4}, 1, kBat, false, "List index out of bounds (1)", false, {}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadPlayerLine : public ::testing::TestWithParam<ReadCase> {};

// Compares every player field, not only those in `changed`, so a field written by mistake fails
// the case as surely as one left out.
TEST_P(ReadPlayerLine, SetsTheFieldsItReachesAndNoOthers) {
    const ReadCase& c = GetParam();
    LineList roster{c.roster};
    test::MaskedEntryFields f;
    // The old texts make a field that was left alone distinguishable from one that was emptied.
    f.fillOld();
    // Field 22 is not a player field; it shows that a read leaves the team header alone.
    f.set(22, "1984");
    // Stays without a value when readPlayerLine throws, because the assignment is then not
    // reached.
    std::optional<bool> canApply;

    EXPECT_EQ(test::errorOf([&] { canApply = readPlayerLine(roster, c.index, c.type, f.fields); }),
              c.error);

    // Replays how the window sets Apply. If isPlayerLine throws, the assignment is skipped and
    // `apply` keeps its former value, which is why EmptyLine and NoSelection end with true and
    // PastTheEnd with false.
    bool apply = c.applyBefore;
    test::errorOf([&] { apply = isPlayerLine(roster, c.index); });
    EXPECT_EQ(apply, c.applyAfter);
    // After an error there is no returned value to compare; Apply is then judged by isPlayerLine
    // alone.
    if (c.error.empty()) {
        EXPECT_EQ(canApply, c.applyAfter);
    }
    // Starts from the old text of every player field and lays the case's changes over it. For
    // Length41 that means new texts in fields 1 to 5 and old ones in the other sixteen.
    FieldTexts expected;
    for (int n : kPlayerFieldNumbers)
        expected[n] = test::MaskedEntryFields::oldText(n);
    expected = merged(expected, c.changed);
    EXPECT_EQ(f.playerTexts(), expected);
    EXPECT_EQ(f.text(22), "1984");
    // Reading must leave the roster as it was, also when it ends with an error.
    EXPECT_EQ(roster.lines(), c.roster);
}

// GoogleTest makes one test per row, named by the row instead of by its index.
INSTANTIATE_TEST_SUITE_P(Lines, ReadPlayerLine, ::testing::ValuesIn(readCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Selecting a section header line must leave Apply disabled, or Enter would
// write empty fields over the header and wipe the team header.
TEST(ReadPlayerLine, HeaderLineDisablesApplyAndPlayerLineEnablesIt) {
    // Uses one set of fields for four reads in a row, so it also shows that what an earlier
    // selection left doesn't affect a later one.
    LineList roster;
    buildBlankRoster(roster, "DEF");
    roster.put(1, kBatter4);
    const std::vector<std::string> before = roster.lines();
    test::MaskedEntryFields f;

    EXPECT_TRUE(readPlayerLine(roster, 1, PlayerType::BatterStarting, f.fields));
    EXPECT_EQ(f.text(2), "Trammell, D       ");

    EXPECT_FALSE(readPlayerLine(roster, 0, PlayerType::BatterStarting, f.fields));
    EXPECT_EQ(f.text(2), std::string(18, ' '));

    // A player line enables Apply again straight after a heading disabled it.
    EXPECT_TRUE(readPlayerLine(roster, 11, PlayerType::BatterStarting, f.fields));

    EXPECT_FALSE(readPlayerLine(roster, 10, PlayerType::Pitcher, f.fields));
    EXPECT_EQ(roster.lines(), before);
}

// Covers the clearing on its own, with no line read. The result must equal kAllEmpty, the same
// texts that selecting a heading leaves.
TEST(ClearPlayerFields, EmptiesThePlayerFieldsOnly) {
    test::MaskedEntryFields f;
    f.fillOld();
    // The four header fields get known texts first, so that any write to them shows up below.
    const FieldTexts header{{20, "A"}, {21, "E"}, {22, "1984"}, {23, "Detroit     "}};
    for (const auto& [n, text] : header)
        f.set(n, text);

    clearPlayerFields(f.fields);

    EXPECT_EQ(f.playerTexts(), kAllEmpty);
    for (const auto& [n, text] : header)
        EXPECT_EQ(f.text(n), text);
}

} // namespace
} // namespace zub
