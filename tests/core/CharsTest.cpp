// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Checked 1-based character access: inside the text it reads and writes the
// character, outside it is "Range check error".
#include "Chars.h"
#include "Errors.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

struct CharCase {
    const char* name;
    std::string text;
    int position;
    char expected; // 0: out of range
};

std::ostream& operator<<(std::ostream& os, const CharCase& c) {
    return os << c.name;
}

class CharAccess : public ::testing::TestWithParam<CharCase> {};

TEST_P(CharAccess, ReadsAndWritesOrRefuses) {
    const CharCase& c = GetParam();
    // A working copy, so c.text stays as the reference for what the write should have changed or
    // left alone.
    std::string text = c.text;
    if (c.expected) {
        EXPECT_EQ(charAt(text, c.position), c.expected);
        setCharAt(text, c.position, '#');
        std::string expected = c.text;
        // Positions count from 1 and std::string from 0, so position 3 of "abc" is index 2.
        expected[static_cast<std::size_t>(c.position) - 1] = '#';
        EXPECT_EQ(text, expected);
        return;
    }
    EXPECT_THROW(charAt(text, c.position), ERangeError);
    EXPECT_THROW(setCharAt(text, c.position, '#'), ERangeError);
    // A refused write must leave the text as it was, without lengthening it to reach the position.
    EXPECT_EQ(text, c.text);
}

// The valid positions are 1 to the length, so "abc" refuses 0 and 4, and an empty text refuses
// even 1.
const CharCase kCases[] = {
    {"First", "abc", 1, 'a'}, {"Last", "abc", 3, 'c'},    {"HighByte", "a\xE9", 2, '\xE9'},
    {"Zero", "abc", 0, 0},    {"Negative", "abc", -1, 0}, {"PastTheEnd", "abc", 4, 0},
    {"EmptyText", "", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CharAccess, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// charsAt takes the first and last position, both included: 7 to 8 in this eight-character line is
// "12". putChars takes only a start and overwrites, so the length stays 8.
TEST(CharRuns, ReadAndWriteInsideTheText) {
    std::string line = "05    12";
    EXPECT_EQ(charsAt(line, 1, 2), "05");
    EXPECT_EQ(charsAt(line, 7, 8), "12");
    putChars(line, 7, "34");
    EXPECT_EQ(line, "05    34");
}

// One missing position is enough: 2 to 4 lacks only 4, 0 to 2 lacks only 0, and "XY" written at 3
// would need position 4.
TEST(CharRuns, FailWhenAnyPositionIsMissing) {
    std::string line = "abc";
    EXPECT_THROW(charsAt(line, 2, 4), ERangeError);
    EXPECT_THROW(charsAt(line, 0, 2), ERangeError);
    EXPECT_THROW(putChars(line, 3, "XY"), ERangeError);
}

} // namespace
} // namespace zub
