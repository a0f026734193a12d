// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "EntryLayout.h"
#include "MaskedEntryFields.h"
#include "MaskedText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zub {
namespace {

// Checks that kEntryLayout, the table of entry fields with their masks, widths and columns, agrees
// with itself and with the fields built from it. The first tests take the table as a whole: unique
// numbers, widths that match masks and columns, and columns that do not overlap, drawn as a ruler
// for each kind of line. The later ones build the fields and check that texts set in them read
// back as the masks allow.
TEST(EntryLayout, HoldsEachFieldOnce) {
    std::set<int> numbers;
    for (const FieldLayout& row : kEntryLayout) {
        SCOPED_TRACE(row.number);
        // The second part of the result is false if the number was already there.
        EXPECT_TRUE(numbers.insert(row.number).second);
        // Compares addresses, so the lookup must return the table's own row and not an equal copy.
        EXPECT_EQ(&fieldLayout(row.number), &row);
    }
    // 25 different numbers from 1 to 26 without 25 can only be 1 to 24 and 26.
    EXPECT_EQ(numbers.size(), 25u);
    EXPECT_FALSE(numbers.count(25));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 26);
    EXPECT_THROW(fieldLayout(25), std::out_of_range);
}

TEST(EntryLayout, WidthAndEmptyTextAreWhatTheMaskGives) {
    for (const FieldLayout& row : kEntryLayout) {
        SCOPED_TRACE(row.number);
        // No text has been set, so the engine shows the mask's empty text: spaces, with any fixed
        // dash in place.
        const MaskedText engine{std::string(row.mask)};
        EXPECT_EQ(engine.width(), row.width);
        EXPECT_EQ(engine.fieldText(), row.emptyText);
        for (const Columns& c : {row.batter, row.pitcher}) {
            // A field may have columns in one kind of line only, as field 16 for batters and field
            // 24 for pitchers.
            if (c.exists()) {
                // Both ends belong to the column: 76 to 80 is five characters.
                EXPECT_EQ(c.last - c.first + 1, row.width);
            }
        }
    }
}

// Each layout position shows the letter of the field that owns it (MaskEdit1
// "a" ... MaskEdit19 "s", MaskEdit24 "x", MaskEdit26 "z"), "." for a position
// no field writes, "!" where two fields would meet.
std::string ruler(bool pitcher) {
    std::string out(98, '.');
    for (const FieldLayout& row : kEntryLayout) {
        const Columns& c = pitcher ? row.pitcher : row.batter;
        if (!c.exists())
            continue;
        const char mark = row.number == 24   ? 'x'
                          : row.number == 26 ? 'z'
                                             : static_cast<char>('a' + row.number - 1);
        // Columns count from 1 and the string from 0, hence p - 1 below.
        for (int p = c.first; p <= c.last; ++p) {
            char& at = out[static_cast<std::size_t>(p - 1)];
            // The first field to claim a position puts its letter there; a second turns it into
            // "!", which matches nothing in the expected rulers.
            at = at == '.' ? mark : '!';
        }
    }
    if (pitcher)
        out.resize(81);
    return out;
}

TEST(EntryLayout, ColumnsLeaveSlotSeparatorsAndUnusedCharactersAlone) {
    // Field 2 covers 10 to 27, shown as eighteen "b". Positions 1 to 6 and 9 stay free in both
    // rulers, and 79 and 80 are free for pitchers but belong to field 16 for batters.
    EXPECT_EQ(ruler(false), "......aa.bbbbbbbbbbbbbbbbbbccc.ddd.eee.fff.ggg.hhh.iii.jjj.k."
                            "lllmmmnnn.ooo.ppppp.qqqqq.rrrrr.sssss");
    EXPECT_EQ(ruler(true), "......aa.bbbbbbbbbbbbbbbbbbccc.ddd.eee.fff.ggg.hhh.iii.jjj.k."
                           "lllmmmnnn.ooo.zzz..x");
}

} // namespace

// Stands outside the unnamed namespace, because GoogleTest finds it by argument-dependent lookup,
// which does not search there.
void PrintTo(const FieldLayout& row, std::ostream* os) {
    *os << "MaskEdit" << row.number;
}

namespace {

// Every field, built from its row, takes a text of its width and gives it back.
class EntryFieldRow : public ::testing::TestWithParam<FieldLayout> {};

TEST_P(EntryFieldRow, SetsAndReadsItsText) {
    const FieldLayout& row = GetParam();
    test::MaskedEntryFields f;
    TextField& field = f.fields[row.number];

    std::string full;
    // Digits run from 1 to 9 and start again, so a shifted character shows. A Gam-P field gets
    // "123-5", with the dash where the mask has it.
    for (int k = 0; k < row.width; ++k)
        full += row.emptyText[static_cast<std::size_t>(k)] == '-' ? '-'
                                                                  : static_cast<char>('1' + k % 9);
    field.setFieldText(full);
    EXPECT_EQ(field.fieldText(), full);

    // "_" is an empty position, read back as a space.
    std::string underscored = full;
    underscored[0] = '_';
    field.setFieldText(underscored);
    std::string expected = full;
    expected[0] = ' ';
    EXPECT_EQ(field.fieldText(), expected);

    // An emptied field reads as blanks of its full width, not as an empty string.
    field.setFieldText("");
    EXPECT_EQ(field.fieldText(), row.emptyText);
}

INSTANTIATE_TEST_SUITE_P(EntryLayout, EntryFieldRow, ::testing::ValuesIn(kEntryLayout),
                         [](const auto& info) {
                             return "MaskEdit" + std::to_string(info.param.number);
                         });

// A text to put into one field, and what that field then reads.
struct SetCase {
    const char* name;
    int field;
    std::string set;
    std::string reads;
};

TEST(EntryLayout, TakesTextsAsTheFieldsShowThem) {
    // Texts that do not fit the mask are not refused. In a Gam-P field without a dash in fourth
    // place, the third to fifth characters end up before the dash: "12345" reads "345- " and " 12
    // " reads "2  - ".
    const SetCase cases[] = {
        {"ThreeDigitsWithBlanks", 3, " 7 ", " 7 "},
        {"UnderscoreInCount", 3, "1_2", "1 2"},
        {"UnderscoreInName", 2, "O_Neil            ", "O Neil            "},
        {"GamPWithDash", 16, "  5-C", "  5-C"},
        {"GamPFiveSpaces", 17, "     ", "   - "},
        {"GamPWithoutDash", 18, "12345", "345- "},
        {"PitcherStUnderBatter", 19, " 12  ", "2  - "},
        {"EmptyB", 11, "", " "},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::MaskedEntryFields f;
        f.set(c.field, c.set);
        EXPECT_EQ(f.text(c.field), c.reads);
    }
}

} // namespace
} // namespace zub
