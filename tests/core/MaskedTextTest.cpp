// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The masked-text engine behind every entry field: how a mask lays out its
// positions, how a text set by the program is taken and read back, and what
// typing, Backspace and Delete do.
#include "MaskedText.h"
#include "Cp1252.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

const char* const kPos = "!99;1;_";
const char* const kName = "!cccccccccccccccccc;1;_";
const char* const kCount = "!999;1;_";
const char* const kB = "!A;1;_";
const char* const kLg = "!a;1;_";
const char* const kYear = "!9999;1;_";
const char* const kTeamCode = "!aaaaaaaaaaaa;1;_";
const char* const kGamP = "!999\\-A;1;_";

std::string pad(const std::string& s, std::size_t width) {
    return s + std::string(width - s.size(), ' ');
}

// Every editable position filled, so that setting a text must replace it all.
void fillEverything(MaskedText& field) {
    std::string full = field.fieldText();
    for (int p = 0; p < field.width(); ++p)
        if (!field.isFixed(p))
            full[static_cast<std::size_t>(p)] = 'X';
    field.setFieldText(full);
    ASSERT_EQ(field.firstEmptyRequired(), -1);
}

// --- Positions of a mask -------------------------------------------------

struct LayoutCase {
    const char* name;
    const char* mask;
    int width;
    std::string fixed;    // 'f' fixed, '.' editable, per position
    std::string required; // 'r' required, '.' optional
    std::string emptyText;
    std::string emptyDisplay;
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

class MaskLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MaskLayout, PositionsAndEmptyForms) {
    const LayoutCase& c = GetParam();
    const MaskedText field(c.mask);
    ASSERT_EQ(field.width(), c.width);
    for (int p = 0; p < field.width(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(field.isFixed(p), c.fixed[static_cast<std::size_t>(p)] == 'f');
        EXPECT_EQ(field.isRequired(p), c.required[static_cast<std::size_t>(p)] == 'r');
        EXPECT_EQ(field.isEmpty(p), !field.isFixed(p));
    }
    EXPECT_EQ(field.fieldText(), c.emptyText);
    EXPECT_EQ(field.displayText(), c.emptyDisplay);
}

const LayoutCase kLayouts[] = {
    {"Pos", kPos, 2, "..", "..", "  ", "__"},
    {"Name", kName, 18, std::string(18, '.'), std::string(18, '.'), std::string(18, ' '),
     std::string(18, '_')},
    {"Count", kCount, 3, "...", "...", "   ", "___"},
    {"B", kB, 1, ".", "r", " ", "_"},
    {"Lg", kLg, 1, ".", ".", " ", "_"},
    {"Year", kYear, 4, "....", "....", "    ", "____"},
    {"TeamCode", kTeamCode, 12, std::string(12, '.'), std::string(12, '.'), std::string(12, ' '),
     std::string(12, '_')},
    {"GamP", kGamP, 5, "...f.", "....r", "   - ", "___-_"},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Setting a text by program --------------------------------------------

struct SetCase {
    const char* name;
    const char* mask;
    std::string text;
    std::string expectedText;
    std::string expectedDisplay;
    int expectedFirstEmptyRequired;
};

std::ostream& operator<<(std::ostream& os, const SetCase& c) {
    return os << c.name;
}

class SetText : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetText, ReplacesEveryPositionAndReadsBack) {
    const SetCase& c = GetParam();
    MaskedText field(c.mask);
    fillEverything(field);
    field.setFieldText(c.text);
    EXPECT_EQ(field.fieldText(), c.expectedText);
    EXPECT_EQ(field.displayText(), c.expectedDisplay);
    EXPECT_EQ(field.firstEmptyRequired(), c.expectedFirstEmptyRequired);
}

const SetCase kSets[] = {
    {"CountEmptyText", kCount, "", "   ", "___", -1},
    {"CountFull", kCount, "123", "123", "123", -1},
    {"CountDigitsStayWhereTheyAre", kCount, " 7 ", " 7 ", "_7_", -1},
    {"CountUnderscoreReadsAsSpace", kCount, "1_2", "1 2", "1_2", -1},
    {"CountKeepsWhatTypingWouldRefuse", kCount, "x9?", "x9?", "x9?", -1},
    {"NameUnderscoreReadsAsSpace", kName, pad("AB_CD", 18), pad("AB CD", 18),
     "AB_CD" + std::string(13, '_'), -1},
    {"NameAnyCharacter", kName, "O'Neil-Smith,Jr.#\xF1", "O'Neil-Smith,Jr.#\xF1",
     "O'Neil-Smith,Jr.#\xF1", -1},
    {"NameControlByteKept", kName, pad("A\x01", 18), pad("A\x01", 18),
     "A\x01" + std::string(16, '_'), -1},
    {"BEmpty", kB, "", " ", "_", 0},
    {"BSpace", kB, " ", " ", "_", 0},
    {"BDigit", kB, "5", "5", "5", -1},
    {"YearFull", kYear, "1927", "1927", "1927", -1},
    {"GamPEmptyText", kGamP, "", "   - ", "___-_", 4},
    {"GamPMinusInFourthPlace", kGamP, "  5-C", "  5-C", "__5-C", -1},
    {"GamPFiveSpaces", kGamP, "     ", "   - ", "___-_", 4},
    {"GamPNoMinusTakesLastThree", kGamP, "12345", "345- ", "345-_", 4},
    {"GamPPitcherColumns", kGamP, " 12  ", "2  - ", "2__-_", 4},
    {"GamPShortCountRightAligned", kGamP, "12-AB", " 12-B", "_12-B", -1},
    {"GamPNothingBeforeMinus", kGamP, "-ABCD", "   -D", "___-D", -1},
    {"GamPUnderscoresEmpty", kGamP, "_1_-_", " 1 - ", "_1_-_", 4},
    {"GamPSplitAtFirstMinus", kGamP, "1-2-3", "  1-3", "__1-3", -1},
    {"GamPCodeNotValidated", kGamP, "123-x", "123-x", "123-x", -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, SetText, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Typing ---------------------------------------------------------------

struct TypeCase {
    const char* name;
    const char* mask;
    std::string before;
    int cursor;
    std::string typed;
    std::string accepted; // 'y' or 'n' per typed character
    std::string expectedText;
    int expectedCursor;
};

std::ostream& operator<<(std::ostream& os, const TypeCase& c) {
    return os << c.name;
}

class Typing : public ::testing::TestWithParam<TypeCase> {};

TEST_P(Typing, OverwritesAtTheCursorOrRefuses) {
    const TypeCase& c = GetParam();
    MaskedText field(c.mask);
    field.setFieldText(c.before);
    int cursor = c.cursor;
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string textBefore = field.fieldText();
        const MaskedText::TypeResult r = field.type(cursor, c.typed[i]);
        EXPECT_EQ(r.accepted, c.accepted[i] == 'y');
        if (!r.accepted) {
            EXPECT_EQ(r.cursor, cursor);
            EXPECT_EQ(field.fieldText(), textBefore);
        }
        cursor = r.cursor;
    }
    EXPECT_EQ(field.fieldText(), c.expectedText);
    EXPECT_EQ(cursor, c.expectedCursor);
}

const TypeCase kTypings[] = {
    {"DigitInCount", kCount, "", 0, "5", "y", "5  ", 1},
    {"DigitInLastCountPosition", kCount, "", 2, "5", "y", "  5", 3},
    {"OverwritesAndMovesOn", kCount, "123", 0, "45", "yy", "453", 2},
    {"LetterInCountRefused", kCount, "123", 1, "x", "n", "123", 1},
    {"SpaceInCountRefused", kCount, "123", 0, " ", "n", "123", 0},
    {"MinusInCountWithoutFixedRefused", kCount, "", 0, "-", "n", "   ", 0},
    {"TypingAtTheEndRefused", kCount, "123", 3, "4", "n", "123", 3},
    {"DigitInB", kB, "", 0, "5", "y", "5", 1},
    {"LetterInB", kB, "", 0, "K", "y", "K", 1},
    {"AccentedLetterInB", kB, "", 0, "\xD1", "y", "\xD1", 1},
    {"PunctuationInBRefused", kB, "", 0, ".", "n", " ", 0},
    {"SpaceInBRefused", kB, "K", 0, " ", "n", "K", 0},
    {"LowercaseInTeamCode", kTeamCode, "", 0, "nyY1", "yyyy", pad("nyY1", 12), 4},
    {"SignInTeamCodeRefused", kTeamCode, "", 0, "#", "n", std::string(12, ' '), 0},
    {"GamPDigitsPassOverTheMinus", kGamP, "", 0, "1234", "yyyy", "123-4", 5},
    {"GamPMinusInCountJumpsToCode", kGamP, "", 0, "1-C", "yyy", "1  -C", 5},
    {"GamPMinusBeforeTheFixedMinus", kGamP, "", 3, "-", "y", "   - ", 4},
    {"GamPMinusInCodeRefused", kGamP, "", 4, "-", "n", "   - ", 4},
    {"GamPTypingAtTheFixedMinus", kGamP, "", 3, "C", "y", "   -C", 5},
    {"GamPTypingAfterCodeRefused", kGamP, "123-C", 5, "D", "n", "123-C", 5},
    {"GamPLetterInCountRefused", kGamP, "", 0, "C", "n", "   - ", 0},
    {"NameTakesAnyCharacter", kName, "", 0, "O'N-3#\xF1", "yyyyyyy", pad("O'N-3#\xF1", 18), 7},
    {"NameSpaceEmptiesPosition", kName, pad("ABC", 18), 1, " ", "y", pad("A C", 18), 2},
    {"NameUnderscoreEmptiesPosition", kName, pad("ABC", 18), 1, "_", "y", pad("A C", 18), 2},
    {"NameControlCharactersRefused", kName, "", 0, "\x01\x7F\x81\x9D", "nnnn", std::string(18, ' '),
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Typing, ::testing::ValuesIn(kTypings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Typing, SpaceTypedInNameShowsAsEmpty) {
    MaskedText field(kName);
    field.setFieldText(pad("ABC", 18));
    field.type(1, ' ');
    EXPECT_TRUE(field.isEmpty(1));
    EXPECT_EQ(field.displayText().substr(0, 4), "A_C_");
}

// --- Backspace and Delete -------------------------------------------------

struct EraseCase {
    const char* name;
    const char* mask;
    std::string before;
    bool backspace; // otherwise erase(from, to)
    int cursorOrFrom;
    int to;
    std::string expectedText;
    int expectedCursor; // Backspace only
};

std::ostream& operator<<(std::ostream& os, const EraseCase& c) {
    return os << c.name;
}

class Erasing : public ::testing::TestWithParam<EraseCase> {};

TEST_P(Erasing, EmptiesEditablePositionsOnly) {
    const EraseCase& c = GetParam();
    MaskedText field(c.mask);
    field.setFieldText(c.before);
    if (c.backspace)
        EXPECT_EQ(field.backspace(c.cursorOrFrom), c.expectedCursor);
    else
        field.erase(c.cursorOrFrom, c.to);
    EXPECT_EQ(field.fieldText(), c.expectedText);
}

const EraseCase kErasings[] = {
    {"BackspaceEmptiesPositionBefore", kCount, "123", true, 2, 0, "1 3", 1},
    {"BackspaceAtTheEnd", kCount, "123", true, 3, 0, "12 ", 2},
    {"BackspaceAtTheStart", kCount, "123", true, 0, 0, "123", 0},
    {"BackspacePassesOverTheMinus", kGamP, "123-C", true, 4, 0, "12 -C", 2},
    {"BackspaceAfterTheCode", kGamP, "123-C", true, 5, 0, "123- ", 4},
    {"EraseOne", kCount, "123", false, 1, 2, "1 3", 0},
    {"EraseKeepsTheMinus", kGamP, "123-C", false, 1, 5, "1  - ", 0},
    {"EraseAtTheMinusChangesNothing", kGamP, "123-C", false, 3, 4, "123-C", 0},
    {"EraseClampedToTheField", kGamP, "123-C", false, -2, 99, "   - ", 0},
    {"EraseEmptyRange", kCount, "123", false, 2, 2, "123", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Erasing, ::testing::ValuesIn(kErasings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Moving, PassesOverFixedPositions) {
    const MaskedText field(kGamP);
    EXPECT_EQ(field.nextEditable(3), 4);
    EXPECT_EQ(field.nextEditable(5), 5);
    EXPECT_EQ(field.previousEditable(4), 2);
    EXPECT_EQ(field.previousEditable(0), -1);
}

// --- Letters and digits of Windows-1252 -------------------------------------

TEST(LetterOrDigit, WindowsLettersAcceptedSignsRefused) {
    for (const char c : std::string("09AZaz\xD1\xF1\xC0\xFF\x8A\x9F\xB5\xAA\xBA")) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
        EXPECT_TRUE(isLetterOrDigit(c));
    }
    for (const char c : std::string(" -_.#\xD7\xF7\xA9\xB2\x80\x81")) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
        EXPECT_FALSE(isLetterOrDigit(c));
    }
}

} // namespace
} // namespace zub
