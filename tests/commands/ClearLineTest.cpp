// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Clear Line: the selected line keeps its first two characters and is blanked
// to the Player Type's length; then the player fields are emptied.
#include "ClearLine.h"
#include "RosterSamples.h"

#include "MaskedEntryFields.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

using test::blankLines;
using test::errorOf;
using test::with;

// Built by overlaying text from character 10 onto the blank line of slot 05. Positions count from
// 1: the case below that puts "A" at 2 expects "*A".
const std::string kPlayer = with(blankLines()[5], 10, "Trammell, D       412 135");

struct ClearCase {
    const char* name;
    // Always placed at index 5, even when the text comes from the header at index 10 or the
    // pitcher slot at index 13.
    std::string line;
    PlayerType type;
    std::string cleared;
};

std::ostream& operator<<(std::ostream& os, const ClearCase& c) {
    return os << c.name;
}

class ClearLine : public ::testing::TestWithParam<ClearCase> {
protected:
    void SetUp() override {
        entry.fillOld();
        // Header fields 20 to 23 get sevens at their current length, so a command that emptied or
        // rewrote them would show up against the copy taken before it runs.
        for (int header = 20; header <= 23; ++header)
            entry.set(header, std::string(entry.text(header).size(), '7'));
    }
    test::MaskedEntryFields entry;
};

TEST_P(ClearLine, BlanksTheLineAndEmptiesThePlayerFields) {
    const ClearCase& c = GetParam();
    std::vector<std::string> lines = blankLines();
    lines[5] = c.line;
    LineList roster(lines);
    const auto headerBefore =
        std::vector<std::string>{entry.text(20), entry.text(21), entry.text(22), entry.text(23)};

    clearLine(roster, 5, c.type, entry.fields);

    // The input vector becomes the expectation by changing index 5 alone, so comparing the whole
    // roster also proves that no other line changed, moved or vanished.
    lines[5] = c.cleared;
    EXPECT_EQ(roster.lines(), lines);
    for (int number : kPlayerFieldNumbers)
        EXPECT_EQ(entry.text(number), fieldLayout(number).emptyText) << "MaskEdit" << number;
    EXPECT_EQ(headerBefore, (std::vector<std::string>{entry.text(20), entry.text(21),
                                                      entry.text(22), entry.text(23)}));
}

const std::string kBatterBlank(96, ' ');
const std::string kPitcherBlank(79, ' ');

// The type alone decides the new length: 98 characters shrink to 81 under Pitcher, and a pitcher
// slot grows from 81 to 98 under BatterBench. The table must stay below kPlayer and the two
// blanks, because objects at namespace scope in one file are initialised in order of definition.
const ClearCase kCases[] = {
    {"BatterStarting", kPlayer, PlayerType::BatterStarting, "05" + kBatterBlank},
    {"BatterBench", kPlayer, PlayerType::BatterBench, "05" + kBatterBlank},
    {"PitcherTypeShortensABatterLine", kPlayer, PlayerType::Pitcher, "05" + kPitcherBlank},
    {"PitcherSlotUnderPitcher", with(blankLines()[13], 10, "Raines"), PlayerType::Pitcher,
     "12" + kPitcherBlank},
    {"PitcherSlotUnderBatterBench", with(blankLines()[13], 10, "Raines"), PlayerType::BatterBench,
     "12" + kBatterBlank},
    {"AlreadyBlank", blankLines()[5], PlayerType::BatterStarting, blankLines()[5]},
    {"FirstLineKeepsTheLeague", with(blankLines()[0], 2, "A"), PlayerType::BatterStarting,
     "*A" + kBatterBlank},
    {"PitchersHeader", blankLines()[10], PlayerType::Pitcher, "*P" + kPitcherBlank},
    {"TwoCharacters", "07", PlayerType::BatterStarting, "07" + kBatterBlank},
    {"LongerThanTheLayout", std::string(200, '9'), PlayerType::Pitcher, "99" + kPitcherBlank},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClearLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The blank roster has indexes 0 to 36, so -1 and 37 miss it on either side. In the other two
// cases the index is valid but the line lacks the two characters to keep.
TEST(ClearLineErrors, ChangeNeitherRosterNorFields) {
    const struct {
        const char* name;
        std::string line;
        int selected;
        std::string error;
    } cases[] = {
        {"no selection", blankLines()[5], -1, "List index out of bounds (-1)"},
        {"past the end", blankLines()[5], 37, "List index out of bounds (37)"},
        {"empty line", "", 5, test::kRange},
        {"one character", "5", 5, test::kRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = blankLines();
        lines[5] = c.line;
        LineList roster(lines);
        test::MaskedEntryFields entry;
        entry.fillOld();
        const auto before = entry.playerTexts();
        EXPECT_EQ(
            errorOf([&] { clearLine(roster, c.selected, PlayerType::Pitcher, entry.fields); }),
            c.error);
        // The roster and the player fields must both match their earlier state, so the command has
        // to fail before its first write to either.
        EXPECT_EQ(roster.lines(), lines);
        EXPECT_EQ(entry.playerTexts(), before);
    }
}

} // namespace
} // namespace zub
