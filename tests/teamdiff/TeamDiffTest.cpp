// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The comparison as its findings read: one row per kind of change, each an
// edit of the sample team and every line it must give, in order.
#include "TeamDiff.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zub {
namespace {

using Lines = std::vector<std::string>;

// Reads in binary, so the CR LF line ends arrive as they stand in the file. Text mode on Windows
// would turn them into LF, and sampleLines() would find no line end.
std::string sampleBytes() {
    std::ifstream in(std::string(ZUB_TEST_DATA_DIR) + "/teamfile_sample.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample's lines (it ends every line with CR LF), and back.
Lines sampleLines() {
    // The loop needs a CR LF after the last line too: it steps two bytes past each one it finds,
    // so the last step lands on bytes.size() and ends it.
    const std::string bytes = sampleBytes();
    Lines lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Undoes sampleLines(): with no edit between them the sample's bytes come back. The last line gets
// its CR LF as well, which is why the cases about line ends edit the bytes and not the lines.
std::string joined(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

Lines diffOf(const std::string& a, const std::string& b) {
    Lines findings;
    // The 1 is the number of the first line, so index 1 of the lines is told as b.dat:2.
    diffTeams({"a.dat", a, 1}, {"b.dat", b, 1}, [&](const DiffFinding& finding) {
        findings.push_back(formatDiffFinding("b.dat", finding));
    });
    return findings;
}

// Writes `text` over line `index` from character `position` (from 1).
void put(Lines& lines, std::size_t index, std::size_t position, const std::string& text) {
    // Takes out as many characters as it puts in, so the columns to the right stay where they are.
    // A value must therefore bring its padding: " 41" fills the three characters of HR at 44-46.
    lines[index].replace(position - 1, text.size(), text);
}

TEST(TeamDiff, NamesEachKindOfChange) {
    // Sample lines: 0 team header, 1 Trammell (01), 2 Zeile (02), 3 blank 03,
    // 4 Peña (04), 10 *Pitchers, 11 Raines (10), 12 Puckett (11), 25 *Bench.
    const struct {
        const char* name;
        // Empty where a case has nothing to change at this stage; the loop below tests both
        // functions before it calls them.
        std::function<void(Lines&)> edit;
        std::function<void(std::string&)> editBytes; // after the lines are joined
        // The whole list in order, so a finding too many fails a case just as a missing one does.
        Lines findings;
    } cases[] = {
        {"AValue",
         [](Lines& l) { put(l, 1, 44, " 41"); },
         nullptr,
         {"b.dat:2: Trammell, D: HR 40 \u2192 41"}},
        {"ValuesByCaptionInColumnOrder",
         [](Lines& l) {
             // The later column is written first, yet AB at 28 must come before Gam-P 2 at 82 in
             // the finding: the columns set the order.
             put(l, 2, 82, "106-6");
             put(l, 2, 28, "367");
         },
         nullptr,
         {"b.dat:3: Zeile, M: AB 366 \u2192 367, Gam-P 2 105-6 \u2192 106-6"}},
        {"APitchersCaptions",
         [](Lines& l) {
             // Position 28 is AB on a batter's line and INN on a pitcher's, so the caption has to
             // follow the kind of line.
             put(l, 11, 28, " 98");
             put(l, 11, 81, "R");
         },
         nullptr,
         {"b.dat:12: Raines, H: INN 97 \u2192 98, HC 2 \u2192 R"}},
        {"OnlyThePaddingChanged",
         [](Lines& l) { put(l, 1, 44, "40 "); },
         nullptr,
         {"b.dat:2: Trammell, D: HR ' 40' \u2192 '40 '"}},
        {"APlayerSwitch",
         [](Lines& l) {
             // The swap carries the slot numbers along; writing 02 and 04 back keeps the numbers
             // in place and exchanges just the players. That makes it a change of slot, where a
             // swap alone is a change of line.
             std::swap(l[2], l[4]);
             put(l, 2, 1, "02");
             put(l, 4, 1, "04");
         },
         nullptr,
         {"b.dat:3: Pe\u00F1a, E: moved from slot 04 to 02",
          "b.dat:5: Zeile, M: moved from slot 02 to 04"}},
        {"ALineMovedKeepingItsSlot",
         [](Lines& l) { std::swap(l[1], l[2]); },
         nullptr,
         {"b.dat:2: Zeile, M: moved from line 3 to 2"}},
        {"AnAddedAndALeftPlayer",
         [](Lines& l) {
             // Fills the blank slot 03: position at 7-8, name from 10, AB at 28-30. With another
             // name it counts as another player, so the blank line left and Jones was added, in
             // place of a list of changed values.
             put(l, 3, 7, " 4 Jones, K          100");
             // Two digits and 79 blanks keep the pitcher line's 81 characters, so no change of
             // length joins the findings.
             l[12] = "11" + std::string(79, ' ');
         },
         nullptr,
         {"b.dat:4: slot 03: left (a.dat:4)", "b.dat:4: Jones, K: added in slot 03",
          "b.dat:13: Puckett, J: left slot 11 (a.dat:13)", "b.dat:13: slot 11: added"}},
        {"ALineRemovedShiftsNoOther",
         [](Lines& l) { l.erase(l.begin() + 11); },
         nullptr,
         {"b.dat:12: Raines, H: left slot 10 (a.dat:12)"}},
        {"TheTeamHeader",
         [](Lines& l) {
             put(l, 0, 2, "A");
             put(l, 0, 11, "1985");
             put(l, 0, 16, "CUBZ");
         },
         nullptr,
         {"b.dat:1: team header: Lg N \u2192 A, Year 1984 \u2192 1985, Team Code CUBS \u2192 "
          "CUBZ"}},
        {"TheDefenseWord",
         [](Lines& l) {
             put(l, 0, 62, "ERR");
             // The word stands on the *Bench line as well as in the header, and each line gets its
             // own finding.
             put(l, 25, 62, "ERR");
         },
         nullptr,
         {"b.dat:1: team header: defense word DEF \u2192 ERR",
          "b.dat:26: *Bench: defense word DEF \u2192 ERR"}},
        {"BytesOutsideTheValues",
         [](Lines& l) {
             // Bytes 3-4 lie behind the slot number, where no value stands, so they are told by
             // byte number.
             put(l, 11, 3, "xy");
             put(l, 12, 79, "\t");
             // "INN" goes over "Inn" at 28-30; the first letter is the same, so the finding
             // narrows to bytes 29-30.
             put(l, 10, 28, "INN");
         },
         nullptr,
         {"b.dat:11: *Pitchers: bytes 29-30 'nn' \u2192 'NN'",
          "b.dat:12: Raines, H: bytes 3-4 '  ' \u2192 'xy'",
          "b.dat:13: Puckett, J: byte 79 ' ' \u2192 byte 0x09"}},
        {"AShortLine",
         [](Lines& l) { l[12].resize(66); },
         nullptr,
         {"b.dat:13: Puckett, J: L 10 \u2192 ' 1', S 14 \u2192 (none), Gam 33 \u2192 (none), "
          "ST 8 \u2192 (none), HC A \u2192 (none), length 81 \u2192 66"}},
        {"PastTheLayout",
         [](Lines& l) { l[1] += "  x"; },
         nullptr,
         {"b.dat:2: Trammell, D: bytes 99-101 (none) \u2192 '  x', length 98 \u2192 101"}},
        {"ALineEnd",
         nullptr,
         [](std::string& b) { b.replace(b.find("\r\n02"), 2, "\n"); },
         {"b.dat:2: Trammell, D: line end CR LF \u2192 LF"}},
        {"NoLineEndAtTheEnd",
         nullptr,
         [](std::string& b) { b.resize(b.size() - 2); },
         {"b.dat:37: slot 34: line end CR LF \u2192 none"}},
        {"AnEmptyLineAdded",
         nullptr,
         [](std::string& b) { b += "\r\n"; },
         {"b.dat:38: unnumbered line: added"}},
        {"ALinePastTheLayout",
         [](Lines& l) { l.push_back("hello world"); },
         nullptr,
         {"b.dat:38: unnumbered line: added 'hello world'"}},
        {"BytesAfterANul",
         nullptr,
         [](std::string& b) { b += std::string("\0junk", 5); },
         {"b.dat:37: end of file: a NUL byte and what follows it added (5 bytes; the editor "
          "reads nothing from there)"}},
        {"NamesAsUtf8",
         [](Lines& l) { put(l, 1, 10, "Tr\x82mmell"); },
         nullptr,
         {"b.dat:2: Trammell, D: left slot 01 (a.dat:2)",
          "b.dat:2: Tr\u201Ammell, D: added in slot 01"}},
        {"ControlBytesAsTheirNumbers",
         [](Lines& l) { put(l, 1, 10, "Tr\x01"); },
         nullptr,
         {"b.dat:2: Trammell, D: left slot 01 (a.dat:2)",
          "b.dat:2: byte 0x54 0x72 0x01 0x6D 0x6D 0x65 0x6C 0x6C 0x2C 0x20 0x44: added in slot "
          "01"}},
    };
    const std::string a = sampleBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, so no edit carries over to the next.
        Lines lines = sampleLines();
        if (c.edit)
            c.edit(lines);
        std::string b = joined(lines);
        if (c.editBytes)
            c.editBytes(b);
        EXPECT_EQ(diffOf(a, b), c.findings);
    }
}

// Two players of one name, and the blank slots, which share the blank name:
// matched by slot number, so the right one is told of.
TEST(TeamDiff, APlayerOfTwoOfOneNameIsKnownBySlot) {
    Lines lines = sampleLines();
    // Slot 03 becomes a second Zeile, with AB 200 to tell him from the one in slot 02. These
    // lines, and not the plain sample, are side a of the comparison.
    lines[3] = lines[2];
    put(lines, 3, 1, "03");
    put(lines, 3, 28, "200");
    const std::string a = joined(lines);

    const struct {
        const char* name;
        std::function<void(Lines&)> edit;
        Lines findings;
    } cases[] = {
        {"TheSecondChanged",
         [](Lines& l) { put(l, 3, 44, " 10"); },
         {"b.dat:4: Zeile, M: HR 9 \u2192 10"}},
        {"BothSwappedKeepTheirSlots",
         [](Lines& l) {
             // Here the slot numbers travel with the lines, so index 3 now holds slot 02, whose HR
             // goes from 9 to 10. Were the two players mixed up, their AB, 366 and 200, would show
             // as changed too.
             std::swap(l[2], l[3]);
             put(l, 3, 44, " 10");
         },
         {"b.dat:3: Zeile, M: moved from line 4 to 3", "b.dat:4: Zeile, M: HR 9 \u2192 10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines edited = lines;
        c.edit(edited);
        EXPECT_EQ(diffOf(a, joined(edited)), c.findings);
    }
}

TEST(TeamDiff, TheSameBytesAreNoFindingAndATableNumbersItsRows) {
    const std::string a = sampleBytes();
    EXPECT_EQ(diffOf(a, a), Lines{});
    EXPECT_EQ(diffOf("", ""), Lines{});
    const Lines gone = diffOf(a, "");
    // One finding for each line: the header, 34 slots, *Pitchers and *Bench make 37. ASSERT,
    // because front() and back() need a list that is not empty.
    ASSERT_EQ(gone.size(), 37u);
    EXPECT_EQ(gone.front(), "b.dat:1: team header: left (a.dat:1)");
    EXPECT_EQ(gone.back(), "b.dat:1: slot 34: left (a.dat:37)");

    std::string b = a;
    // Both texts have 21 characters, so nothing after AB shifts and one value changes.
    b.replace(b.find("Trammell, D       412"), 21, "Trammell, D       413");
    Lines findings;
    diffTeams({"a.csv", a, 2}, {"b.csv", b, 2}, [&](const DiffFinding& finding) {
        findings.push_back(formatDiffFinding("b.csv", finding));
    });
    EXPECT_EQ(findings, Lines{"b.csv:3: Trammell, D: AB 412 \u2192 413"});
}

} // namespace
} // namespace zub
