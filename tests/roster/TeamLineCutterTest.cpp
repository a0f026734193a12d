// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The streamed cut gives the editor's lines wherever the pieces break: in a
// CR LF, right after a CR, at a NUL; a long line keeps its first bytes and
// its length; what follows a NUL is counted.
#include "TeamLineCutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zub {
namespace {

struct Cut {
    std::vector<std::string> lines;
    std::vector<LineEnd> ends;
    TextAfterNul after;
    bool nul = false;
};

// `text` fed in pieces broken at `at` and `at2`.
Cut cutAt(const std::string& text, std::size_t at, std::size_t at2, std::size_t kept = 8) {
    TeamLineCutter cutter(kept);
    Cut cut;
    const auto onLine = [&](const CutLine& line) {
        EXPECT_EQ(line.text.size(), std::min(line.length, kept));
        cut.lines.push_back(std::string(line.text) + "/" + std::to_string(line.length));
        cut.ends.push_back(line.end);
    };
    const std::string_view all = text;
    cutter.feed(all.substr(0, at), onLine);
    cutter.feed(all.substr(at, at2 - at), onLine);
    cutter.feed(all.substr(at2), onLine);
    cutter.finish(onLine);
    cut.nul = cutter.endedAtNul();
    cut.after = cutter.afterNul();
    return cut;
}

TEST(TeamLineCutter, GivesTheSameLinesWhereverThePiecesBreak) {
    using E = LineEnd;
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines; // "text/length"
        std::vector<LineEnd> ends;
    } cases[] = {
        {"CrLf", "ab\r\ncd\r\n", {"ab/2", "cd/2"}, {E::CrLf, E::CrLf}},
        {"CrAndLfAlone",
         "a\rb\n\n\rc",
         {"a/1", "b/1", "/0", "/0", "c/1"},
         {E::Cr, E::Lf, E::Lf, E::Cr, E::None}},
        {"CrAtTheEnd", "a\r", {"a/1"}, {E::Cr}},
        {"LongLine", "0123456789abc\r\nx", {"01234567/13", "x/1"}, {E::CrLf, E::None}},
        {"NulInALine", std::string("ab\r\ncd\0e\r\nf", 11), {"ab/2", "cd/2"}, {E::CrLf, E::None}},
        {"NulAfterACr", std::string("ab\r\0\n", 5), {"ab/2"}, {E::Cr}},
        {"NulFirst", std::string("\0a\r\n", 4), {}, {}},
    };
    for (const auto& c : cases) {
        for (std::size_t at = 0; at <= c.text.size(); ++at)
            for (std::size_t at2 = at; at2 <= c.text.size(); ++at2) {
                SCOPED_TRACE(std::string(c.name) + " broken at " + std::to_string(at) + ", " +
                             std::to_string(at2));
                const Cut cut = cutAt(c.text, at, at2);
                EXPECT_EQ(cut.lines, c.lines);
                EXPECT_EQ(cut.ends, c.ends);
                const std::size_t nul = c.text.find('\0');
                ASSERT_EQ(cut.nul, nul != std::string::npos);
                if (cut.nul) {
                    EXPECT_EQ(cut.after.offset, nul);
                    EXPECT_EQ(cut.after.bytes, c.text.size() - nul);
                }
            }
    }
}

TEST(TeamLineCutter, CountsWhatFollowsTheNul) {
    const Cut inLine = cutAt(std::string("ab\r\ncd\0e\r\nf\n\r", 13), 5, 9);
    EXPECT_EQ(inLine.after.line, 2u);
    EXPECT_EQ(inLine.after.column, 3u);
    EXPECT_EQ(inLine.after.lines, 3u); // "\0e", "f", ""
    const Cut ownLine = cutAt(std::string("ab\r\n\0", 5), 4, 5);
    EXPECT_EQ(ownLine.after.line, 2u);
    EXPECT_EQ(ownLine.after.column, 1u);
    EXPECT_EQ(ownLine.after.lines, 1u);
}

} // namespace
} // namespace zub
