// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Trimming and comparing without case, as the tables' captions and fields
// are read: only ASCII letters fold, other bytes compare as themselves.
#include "AsciiText.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

TEST(AsciiText, TrimsTheGivenCharacters) {
    EXPECT_EQ(trimmed("  AB C  "), "AB C");
    EXPECT_EQ(trimmed("    "), "");
    EXPECT_EQ(trimmed(""), "");
    EXPECT_EQ(trimmed("\t AB\t"), "\t AB\t");
    EXPECT_EQ(trimmed("\t AB\t", " \t"), "AB");
}

TEST(AsciiText, ComparesWithoutAsciiCase) {
    EXPECT_TRUE(sameIgnoringCase("IPouts", "ipOUTS"));
    EXPECT_FALSE(sameIgnoringCase("AB", "ABC"));
    EXPECT_FALSE(sameIgnoringCase("\xC3\xA9", "\xC3\x89")); // é and É stay apart
    EXPECT_TRUE(lessIgnoringCase("abc", "ABD"));
    EXPECT_FALSE(lessIgnoringCase("ABC", "abc"));
    EXPECT_TRUE(lessIgnoringCase("a", "Z"));
    EXPECT_FALSE(lessIgnoringCase("Z", "a"));
    EXPECT_TRUE(endsWithIgnoringCase("Batting.CSV", ".csv"));
    EXPECT_TRUE(endsWithIgnoringCase(".csv", ".csv"));
    EXPECT_FALSE(endsWithIgnoringCase("csv", ".csv"));
    EXPECT_FALSE(endsWithIgnoringCase("team.csv.dat", ".csv"));
}

} // namespace
} // namespace zub
