// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team check: each case is a small edit of a clean team (the blank
// roster with a team header, or the sample file) with every finding it must
// give, written out: line, column, severity and a word of the message.
#include "TeamCheck.h"

#include "BlankRoster.h"
#include "LineList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace zub {
namespace {

using Lines = std::vector<std::string>;

// Binary mode keeps CR, LF and NUL bytes as they are, which the framing cases depend on. A file
// that can't be opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string sampleText() {
    return readBytes(std::filesystem::path(ZUB_TEST_DATA_DIR) / "teamfile_sample.dat");
}

// Splits the sample at CR LF and drops the line ends. The loop relies on the last line being ended
// too: the step of 2 past that pair then lands exactly on the text's size and stops it.
Lines sample() {
    Lines lines;
    const std::string text = sampleText();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

Lines blankRoster() {
    LineList roster;
    buildBlankRoster(roster, "DEF");
    return roster.lines();
}

// The blank roster under the sample's team header, so that only the edit
// shows.
Lines blankTeam() {
    Lines lines = blankRoster();
    lines[0] = sample()[0];
    return lines;
}

// The line end goes after every line, the last included, so the default gives a text without
// framing findings. No lines give an empty text.
std::string joined(const Lines& lines, const std::string& lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

// Edits by file line number, from 1.
std::string& at(Lines& lines, std::size_t line) {
    return lines.at(line - 1);
}
// Overwrites rather than inserts, so inside a line the length and the columns after the edit stay
// put: five characters at column 76 replace columns 76-80. Text reaching past the line's end
// lengthens it.
void put(Lines& lines, std::size_t line, std::size_t column, const std::string& text) {
    at(lines, line).replace(column - 1, text.size(), text);
}
// Later lines move up by one, so any line number used after this call, the expected findings'
// included, counts in the shortened team.
void eraseLine(Lines& lines, std::size_t line) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line - 1));
}

// Line and column count from 1 as in the findings themselves; word is any part of the message,
// matched with its letter case.
struct Expected {
    std::size_t line;
    std::size_t column;
    Severity severity;
    std::string word;
};
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// Lists what was found in the failure messages, so a wrong case can be corrected from the test's
// output alone.
std::string describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings)
        text += "  " + formatFinding("team.dat", f) + "\n";
    return text;
}

// Every finding expected, and no other.
void expectFindings(const std::vector<Finding>& found, const std::vector<Expected>& expected) {
    // Marks findings already claimed, so that one finding can't satisfy two expectations. This
    // matters where several share a place, as the three errors at 2:12 in NulInsideALine.
    std::vector<bool> used(found.size(), false);
    for (const Expected& e : expected) {
        bool matched = false;
        // Takes the first unclaimed finding that fits. Where two share line, column and severity,
        // the words must tell them apart, or one expectation may claim the finding another needs.
        // Order isn't compared here.
        for (std::size_t i = 0; i < found.size() && !matched; ++i) {
            const Finding& f = found[i];
            if (!used[i] && f.line == e.line && f.column == e.column && f.severity == e.severity &&
                f.message.find(e.word) != std::string::npos)
                used[i] = matched = true;
        }
        EXPECT_TRUE(matched) << "missing " << (e.severity == E ? "error" : "warning") << " at "
                             << e.line << ":" << e.column << " with \"" << e.word << "\"; found:\n"
                             << describe(found);
    }
    // Each matched expectation has claimed a finding of its own, so equal counts mean that nothing
    // unexpected was reported.
    EXPECT_EQ(found.size(), expected.size()) << describe(found);
}

// One edit of a team, by file line: 1 is the team header, 2-10 hold slots 01-09, 11 is *Pitchers,
// 12-25 hold slots 10-23, 26 is *Bench and 27-37 hold slots 24-34. Without its edit, a team gives
// no findings.
struct LineCase {
    // Becomes part of the test's name, so it has to be unique in its table and made of letters and
    // digits.
    const char* name;
    // A function rather than finished lines, so the sample file is read when the test runs and not
    // while the table is set up.
    std::function<Lines()> team;
    std::vector<Expected> expected;
};

// clang-format off
const LineCase kLineCases[] = {
    {"SampleIsClean", sample, {}},
    {"BlankTeamIsClean", blankTeam, {}},
    {"BlankRosterIsClean", blankRoster, {}},
    {"BlankGamPWithItsDashIsBlank", [] { Lines l = blankTeam(); put(l, 2, 76, "   - "); return l; }, {}},
    {"EmptyFile", [] { return Lines{}; }, {{1, 1, E, "empty"}}},

    // Line kinds and order.
    {"FirstLineNotAHeader", [] { Lines l = sample(); eraseLine(l, 1); return l; },
     {{1, 1, E, "team header"}}},
    {"PitchersHeaderMissing", [] { Lines l = sample(); eraseLine(l, 11); return l; },
     {{11, 1, E, "*Pitchers header belongs"}}},
    {"SecondPitchersHeader", [] { Lines l = sample(); at(l, 26) = at(l, 11); return l; },
     {{26, 1, E, "second *Pitchers"}, {27, 1, E, "*Bench header belongs"}}},
    {"HeadersSwapped", [] { Lines l = sample(); std::swap(at(l, 11), at(l, 26)); return l; },
     {{11, 1, E, "where the *Pitchers header belongs"}, {12, 1, E, "slot 24 expected, found '10'"},
      {23, 1, E, "the last section"},
      {26, 1, E, "*Pitchers header after *Bench"}}},
    {"UnknownHeader", [] { Lines l = sample(); put(l, 26, 1, "*Bnch "); return l; },
     {{26, 1, E, "unknown section header"}, {27, 1, E, "*Bench header belongs"}}},
    {"BatterLineMissing", [] { Lines l = blankTeam(); eraseLine(l, 6); return l; },
     {{6, 1, E, "slot 05 expected, found '06'"}, {10, 1, E, "after 8 of the 9"}}},
    {"BatterLineRepeated", [] { Lines l = blankTeam(); l.insert(l.begin() + 5, at(l, 6)); return l; },
     {{7, 1, E, "slot 06 expected, found '05'"}, {11, 1, E, "*Pitchers header belongs"}}},
    {"HeaderOneLineEarly", [] { Lines l = blankTeam(); std::swap(at(l, 10), at(l, 11)); return l; },
     {{10, 1, E, "after 8 of the 9"}, {11, 1, E, "slot 10 expected, found '09'"},
      {25, 1, E, "*Bench header belongs"}}},
    {"FileEndsInsideBench", [] { Lines l = sample(); l.resize(35); return l; },
     {{35, 99, E, "ends after 9 of the 11"}}},
    {"FileEndsBeforeBench", [] { Lines l = blankTeam(); l.resize(25); return l; },
     {{25, 82, E, "before the *Bench"}}},
    {"PlayerLineAfterTheLast", [] { Lines l = blankTeam(); l.push_back(blankBatterLine(35)); return l; },
     {{38, 1, E, "last section"}}},
    {"SlotNotDigits", [] { Lines l = blankTeam(); put(l, 2, 1, "0a"); return l; },
     {{2, 1, E, "slot 01 expected"}}},

    // A player line's length and values.
    {"BatterLineShort", [] { Lines l = sample(); at(l, 2).resize(79); return l; },
     {{2, 80, E, "at least 80"}}},
    {"PitcherLineShort", [] { Lines l = sample(); at(l, 12).resize(77); return l; },
     {{12, 78, E, "at least 78"}}},
    {"LetterAmongDigits", [] { Lines l = sample(); put(l, 2, 29, "x"); return l; },
     {{2, 29, E, "AB column (28-30)"}}},
    {"LetterAmongPitcherDigits", [] { Lines l = sample(); put(l, 13, 76, " O"); return l; },
     {{13, 77, E, "ST column (76-78)"}}},
    {"SignInALetterColumn", [] { Lines l = sample(); put(l, 2, 60, "%"); return l; },
     {{2, 60, E, "letter or digit"}}},
    // The editor's one-letter fields take these as letters, so a file it
    // saves with them is clean.
    {"OrdinalsAndMicroAreLetters", [] {
         // Besides the one-letter column 60 of batters and pitchers, the league letter in column 2
         // and the team code from column 16 of the header accept these bytes.
         Lines l = sample(); put(l, 2, 60, "\xAA"); put(l, 3, 60, "\xB5"); put(l, 12, 60, "\xBA");
         put(l, 1, 2, "\xAA"); put(l, 1, 16, "\xBA\xB5"); return l; }, {}},
    {"GamPWithoutDash", [] { Lines l = sample(); put(l, 2, 79, " "); return l; },
     {{2, 79, E, "needs '-'"}}},
    {"GamPWithoutPosition", [] { Lines l = sample(); put(l, 2, 80, " "); return l; },
     {{2, 80, E, "lacks its letter or digit"}}},
    {"NameBlankBesideValues", [] { Lines l = sample(); put(l, 2, 10, std::string(18, ' ')); return l; },
     {{2, 10, W, "no name"}}},
    {"EraWithoutInnings", [] { Lines l = sample(); put(l, 12, 28, "  0"); return l; },
     {{12, 56, W, "ERA without innings"}}},
    {"NotRightAligned", [] { Lines l = sample(); put(l, 2, 28, "41 "); return l; },
     {{2, 30, W, "right-aligned"}}},
    {"OptionalColumnCut", [] { Lines l = sample(); at(l, 3).resize(84); return l; },
     {{3, 85, W, "not read"}}},
    {"BatterLineLong", [] { Lines l = blankTeam(); at(l, 2) += "x"; return l; },
     {{2, 99, W, "has 98"}}},
    {"PitcherHeaderLong", [] { Lines l = sample(); at(l, 11) += " "; return l; },
     {{11, 79, W, "has 78"}}},
    {"BatterOutsideColumns", [] { Lines l = blankTeam(); put(l, 2, 4, "x"); return l; },
     {{2, 4, W, "no column"}}},
    {"PitcherOutsideColumns", [] { Lines l = blankTeam(); put(l, 12, 79, "x"); return l; },
     {{12, 79, W, "no column"}}},
    {"Tab", [] { Lines l = sample(); put(l, 2, 12, "\t"); return l; },
     {{2, 12, W, "tab"}}},
    {"UndefinedByte", [] { Lines l = sample(); put(l, 2, 12, "\x81"); return l; },
     {{2, 12, W, "undefined"}}},

    // Line 1 and the defense word.
    {"LeagueBlank", [] { Lines l = sample(); put(l, 1, 2, " "); return l; }, {}},
    {"LeagueNotALetter", [] { Lines l = sample(); put(l, 1, 2, "*"); return l; },
     {{1, 2, W, "letters and digits"}}},
    {"YearNotFourDigits", [] { Lines l = sample(); put(l, 1, 11, "84  "); return l; },
     {{1, 13, W, "not 4 digits"}}},
    {"TeamHeaderShort", [] { Lines l = sample(); at(l, 1).resize(17); return l; },
     {{1, 18, E, "Team Code (16-27)"}, {1, 18, W, "defense word"}}},
    {"BenchDefenseDiffers", [] { Lines l = sample(); put(l, 26, 62, "ERR"); return l; },
     {{26, 62, W, "differs"}}},
    {"DefenseWordUnknown", [] { Lines l = sample(); put(l, 1, 62, "XYZ"); return l; },
     {{1, 62, W, "neither DEF nor ERR"}, {26, 62, W, "differs"}}},
};
// clang-format on

class TeamLinesCheck : public testing::TestWithParam<LineCase> {};

// Each edit goes through both entry points, the list of lines and the text, and must give the same
// findings. Edits that involve line ends, NUL bytes or overlong lines belong in kTextCases
// instead, as the list of lines has no framing to check.
TEST_P(TeamLinesCheck, GivesTheFindingsOfTheEdit) {
    const Lines lines = GetParam().team();
    expectFindings(checkTeamLines(LineStore(lines)), GetParam().expected);
    // The same lines as a file with CR LF line ends: nothing about framing.
    expectFindings(checkTeamText(joined(lines)), GetParam().expected);
}

// The last argument names each test after its case, so a failure shows the edit and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Edits, TeamLinesCheck, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Like LineCase, but the case is the file's raw bytes, for what a list of lines can't express:
// line ends, NUL bytes and the editor's line limit.
struct TextCase {
    const char* name;
    std::function<std::string()> text;
    std::vector<Expected> expected;
};

// The search resumes after the text just put in, so a replacement that contains the sought text
// isn't replaced again. The sought text must not be empty, since it would be found at every
// position and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// clang-format off
const TextCase kTextCases[] = {
    {"SampleIsClean", sampleText, {}},
    {"EmptyText", [] { return std::string(); }, {{1, 1, E, "empty"}}},
    {"LfLineEnds", [] { return joined(sample(), "\n"); },
     {{1, 99, W, "LF, not CR LF"}, {37, 99, W, "36 more lines after line 1 not ended by CR LF"}}},
    {"OneCrLineEnd", [] { std::string t = sampleText(); return t.erase(t.find("\r\n", 100) + 1, 1); },
     {{2, 99, W, "CR, not CR LF"}}},
    {"NoLineEndAtTheEnd", [] { std::string t = sampleText(); t.resize(t.size() - 2); return t; },
     {{37, 99, W, "no line end"}}},
    {"NulAfterTheLastLine", [] { return sampleText() + std::string("\0junk", 5); },
     {{38, 1, E, "NUL byte: the editor reads nothing from it on, 5 bytes in 1 line"}}},
    {"NulInsideALine", [] { std::string t = sampleText(); t[100 + 11] = '\0'; return t; },
     {{2, 12, E, "NUL byte: the editor reads nothing from it on, 3331 bytes in 36 lines"},
      {2, 12, E, "at least 80"}, {2, 12, E, "ends after 1 of the 9"}}},
    {"NulFirst", [] { return std::string(1, '\0') + sampleText(); },
     {{1, 1, E, "empty file"}, {1, 1, E, "3443 bytes in 37 lines"}}},
    // One error, whatever the line holds past the editor's limit.
    {"LineTooLongForTheEditor", [] {
         // The error points at column 4096, the first character past the limit of 4095. The x's
         // after column 98 would otherwise bring the warning for a batter line that is too long;
         // it must not appear beside the error.
         Lines l = sample(); at(l, 2).resize(5000, 'x'); return joined(l); },
     {{2, 4096, E, "line of 5000 characters; the editor holds at most 4095"}}},
    {"LineTooLongWhereAHeaderBelongs", [] {
         // The header's own text stays in front and only tabs follow, up to 1048576 characters.
         // Neither a tab warning nor the one for a header longer than 78 is expected, and the line
         // still counts as the *Pitchers header, so the lines after it give no errors.
         Lines l = sample(); at(l, 11).resize(1 << 20, '\t'); return joined(l); },
     {{11, 4096, E, "line of 1048576 characters"}}},
    {"CrAloneEndsALine", [] { return replaced(sampleText(), "\r\n", "\r"); },
     {{1, 99, W, "CR, not CR LF"}, {37, 99, W, "36 more lines after line 1"}}},
};
// clang-format on

class TeamTextCheck : public testing::TestWithParam<TextCase> {};

// Runs each text through the check in memory and then through the check of a file, which hands
// over its findings one at a time. Both must agree with the same list.
TEST_P(TeamTextCheck, GivesTheFindingsOfTheText) {
    const std::string text = GetParam().text();
    expectFindings(checkTeamText(text), GetParam().expected);
    // The same from the file, read piece by piece, and in the same order.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("zub-check-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()) + ".dat");
    // The unnamed stream is closed at the end of this statement, so all bytes are in the file
    // before the check opens it. Binary mode keeps the line ends under test unchanged.
    std::ofstream(file, std::ios::binary) << text;
    std::vector<Finding> streamed;
    // Findings are stored in the order they are handed over, which the order check below needs.
    checkTeamFile(file.string(), [&](const Finding& f) { streamed.push_back(f); });
    std::filesystem::remove(file);
    expectFindings(streamed, GetParam().expected);
    // expectFindings ignores order, so it is checked separately: by line, then by column. Findings
    // at the same place may come in either order, such as the error and the warning at 1:1 or 2:12
    // when several meet there.
    EXPECT_TRUE(std::is_sorted(streamed.begin(), streamed.end(), [](const auto& a, const auto& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    }));
}

INSTANTIATE_TEST_SUITE_P(Framing, TeamTextCheck, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TeamCheck, FormatsAFindingAsCompilersDo) {
    Lines lines = sample();
    // Column 29 is the middle digit of AB, so the message must name the whole column's range,
    // 28-30, while the position stays at the one wrong character.
    put(lines, 2, 29, "x");
    const std::vector<Finding> found = checkTeamLines(LineStore(lines));
    // Fatal, because found[0] is read next and must exist.
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(formatFinding("team.dat", found[0]),
              "team.dat:2:29: error: 'x' in the AB column (28-30), which holds digits");
}

} // namespace
} // namespace zub
