// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Where a text's lines end, as the reader and the check both cut it: the
// first CR, LF or NUL wherever it stands among the 64-byte steps, and CR LF
// as one line end.
#include "LineBreaks.h"

#include <gtest/gtest.h>

#include <string>

namespace zub {
namespace {

TEST(LineBreaks, FindsTheFirstBreakAtAnyPlace) {
    for (const char c : {'\r', '\n', '\0'})
        for (const std::size_t at : {0, 1, 15, 16, 63, 64, 65, 130}) {
            SCOPED_TRACE(std::to_string(int(c)) + " at " + std::to_string(at));
            std::string text(200, 'x');
            text[at] = c;
            text[at + 3] = '\n';
            EXPECT_EQ(nextLineBreak(text, 0), at);
            EXPECT_EQ(nextLineBreak(text, at + 1), at + 3);
        }
    EXPECT_EQ(nextLineBreak(std::string(100, 'x'), 0), 100u);
    EXPECT_EQ(nextLineBreak("", 0), 0u);
}

TEST(LineBreaks, CrLfIsOneLineEnd) {
    EXPECT_EQ(lineEndLength("a\r\nb", 1), 2u);
    EXPECT_EQ(lineEndLength("a\rb", 1), 1u);
    EXPECT_EQ(lineEndLength("a\r", 1), 1u);
    EXPECT_EQ(lineEndLength("a\n\r", 1), 1u);
}

} // namespace
} // namespace zub
