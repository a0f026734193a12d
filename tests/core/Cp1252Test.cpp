// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Roster bytes shown as Windows-1252 characters: each byte has exactly one
// character and comes back as itself; a character without a byte is refused.
#include "Cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zub {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char32_t character = cp1252ToUnicode(static_cast<unsigned char>(b));
        char back = 0;
        ASSERT_TRUE(unicodeToCp1252(character, back));
        EXPECT_EQ(static_cast<unsigned char>(back), b);
    }
}

TEST(Cp1252, BytesShowTheirWindowsCharacters) {
    const struct {
        const char* name;
        unsigned char byte;
        char32_t character;
    } cases[] = {
        {"ascii", 'A', U'A'},
        {"euro", 0x80, 0x20AC},
        {"undefined 0x81 keeps its number", 0x81, 0x81},
        {"S caron", 0x8A, 0x0160},
        {"undefined 0x9D keeps its number", 0x9D, 0x9D},
        {"Y diaeresis", 0x9F, 0x0178},
        {"no-break space", 0xA0, 0xA0},
        {"e acute", 0xE9, 0xE9},
        {"y diaeresis", 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.character);
    }
}

TEST(Cp1252, CharacterWithoutAByteIsRefused) {
    // U+0080: byte 0x80 is the euro sign, so this control character has none.
    const char32_t refused[] = {0x0080, 0x0100, 0x20AD, 0x3000, 0x1F600};
    for (char32_t c : refused) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        char byte = 'k';
        EXPECT_FALSE(unicodeToCp1252(c, byte));
        EXPECT_EQ(byte, 'k');
    }
}

// The one answer to what a byte is, which the masks, the check, the team
// table and the season build all take.
TEST(Cp1252, EachByteHasItsClass) {
    const struct {
        const char* name;
        char byte;
        std::uint8_t expected;
    } cases[] = {
        {"Digit", '7', kDigit},
        {"AsciiLetter", 'q', kLetter},
        {"Space", ' ', kSpace},
        {"Sign", '-', 0},
        {"Tab", '\t', kControl},
        {"Delete", '\x7F', kControl},
        {"Euro", '\x80', 0},
        {"Undefined81", '\x81', kUndefined},
        {"Undefined9D", '\x9D', kUndefined},
        {"FWithHook", '\x83', kLetter},
        {"SCaron", '\x8A', kLetter},
        {"YDiaeresis", '\x9F', kLetter},
        {"NoBreakSpace", '\xA0', 0},
        {"FeminineOrdinal", '\xAA', kLetter},
        {"Micro", '\xB5', kLetter},
        {"MasculineOrdinal", '\xBA', kLetter},
        {"SuperscriptTwo", '\xB2', 0},
        {"AGrave", '\xC0', kLetter},
        {"Times", '\xD7', 0},
        {"Divide", '\xF7', 0},
        {"YDiaeresisSmall", '\xFF', kLetter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classOf(c.byte), c.expected);
    }
}

} // namespace
} // namespace zub
