// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The one UTF-8 decoder: a character of each length is read whole, and
// every form that is not UTF-8 (overlong, a surrogate, past U+10FFFF, a
// stray or missing continuation byte) is refused by every reader of it.
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace zub {
namespace {

TEST(Utf8, DecodesOrRefusesEachForm) {
    const struct {
        const char* name;
        std::string text;
        int length; // 0 invalid, -1 cut short
        char32_t character;
    } cases[] = {
        {"Ascii", "A", 1, U'A'},
        {"TwoBytes", "\xC3\xB1", 2, 0xF1},
        {"ThreeBytes", "\xE2\x82\xAC", 3, 0x20AC},
        {"FourBytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
        {"LastCharacter", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"OverlongTwo", "\xC1\x81", 0, 0},
        {"OverlongThree", "\xE0\x81\x81", 0, 0},
        {"OverlongFour", "\xF0\x80\x81\x81", 0, 0},
        {"FirstSurrogate", "\xED\xA0\x80", 0, 0},
        {"LastSurrogate", "\xED\xBF\xBF", 0, 0},
        {"BeforeSurrogates", "\xED\x9F\xBF", 3, 0xD7FF},
        {"PastLastCharacter", "\xF4\x90\x80\x80", 0, 0},
        {"StrayContinuation", "\x80", 0, 0},
        {"ContinuationMissing",
         "\xC3"
         "A",
         0, 0},
        {"CutShort", "\xE2\x82", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char32_t character = 0;
        const int length = utf8SequenceAt(c.text, 0, character);
        EXPECT_EQ(length, c.length);
        if (length > 0) {
            EXPECT_EQ(character, c.character);
        }
        EXPECT_EQ(isValidUtf8(c.text), length > 0);
        std::string bytes;
        if (length <= 0) {
            EXPECT_FALSE(utf8ToCp1252(c.text, bytes));
        }
    }
}

TEST(Utf8, Windows1252RoundTrips) {
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(every);
    EXPECT_TRUE(isValidUtf8(utf8));
    std::string back;
    ASSERT_TRUE(utf8ToCp1252(utf8, back));
    EXPECT_EQ(back, every);
    EXPECT_EQ(cp1252ToUtf8("caf\xE9 \x80 \x81"), "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81");
}

} // namespace
} // namespace zub
