// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Cutting a text into lines piece by piece, as a file is read.
#include "TeamTextSplitter.h"

#include "Errors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zub {
namespace {

// A file is read a piece at a time: wherever a piece ends (inside a line,
// between CR and LF, just before a NUL) the lines are those of the whole text.
TEST(TeamTextSplitter, PiecesGiveTheLinesOfTheWholeText) {
    const std::string texts[] = {
        std::string("ab\r\ncd\n\r\n\ref\rgh\n\nlast"),
        std::string("one\r\ntwo\0after\r\n", 16),
        std::string("\r\n\r\n"),
        std::string("x\r"),
    };
    for (const std::string& text : texts) {
        const LineStore whole = splitTeamText(text, "f");
        for (std::size_t cut1 = 0; cut1 <= text.size(); ++cut1) {
            for (std::size_t cut2 = cut1; cut2 <= text.size(); ++cut2) {
                SCOPED_TRACE(testing::Message() << "cuts " << cut1 << ", " << cut2);
                TeamTextSplitter splitter("f");
                if (splitter.feed(text.data(), cut1) &&
                    splitter.feed(text.data() + cut1, cut2 - cut1))
                    splitter.feed(text.data() + cut2, text.size() - cut2);
                ASSERT_EQ(splitter.finish(), whole);
            }
        }
    }
}

// The cutting rules read one byte at a time, as the file format states them.
std::vector<std::string> linesByTheRules(const std::string& bytes) {
    const std::string text = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
    }
    return lines;
}

// Long random texts of line ends, NULs and letters, fed in random pieces, so
// that line ends fall on every place of the scan's steps and a CR LF is split
// between pieces; the splitter takes as many lines as it may hold and
// refuses one more.
TEST(TeamTextSplitter, RandomTextsInRandomPiecesFollowTheRules) {
    std::mt19937 random(1215);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::string text(pick(400), 'a');
        for (char& c : text) {
            const std::size_t kind = pick(100);
            c = kind < 20 ? '\r' : kind < 40 ? '\n' : kind == 40 && round % 4 == 0 ? '\0' : 'a';
        }
        SCOPED_TRACE(testing::PrintToString(text));
        const std::vector<std::string> expected = linesByTheRules(text);
        const auto split = [&](std::size_t mostLines) {
            TeamTextSplitter splitter("team.dat", mostLines);
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t piece = std::min(text.size() - at, pick(150) + 1);
                if (!splitter.feed(text.data() + at, piece))
                    break;
                at += piece;
            }
            return splitter.finish();
        };
        ASSERT_EQ(split(expected.size()), expected);
        if (expected.empty())
            continue; // no lines: there is no one line too many
        try {
            split(expected.size() - 1);
            FAIL() << "one line too many was taken";
        } catch (const ETooManyLines& e) {
            EXPECT_EQ(e.what(), "Cannot open file team.dat: more than " +
                                    std::to_string(expected.size() - 1) + " lines");
        }
    }
}

TEST(TeamTextSplitter, ALongLineAcrossPiecesIsRefusedWithItsNumber) {
    const std::string text = "first\r\n" + std::string(4096, 'x');
    TeamTextSplitter splitter("team.dat");
    splitter.feed(text.data(), 3000);
    try {
        splitter.feed(text.data() + 3000, text.size() - 3000);
        FAIL() << "a line of 4,096 characters was taken";
    } catch (const ELineTooLong& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace zub
