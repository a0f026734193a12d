// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// How a finding is printed, and how input is quoted into its message: what
// would act on a terminal (escape sequences, a bell, a carriage return) or
// is no character comes out as byte numbers, never raw.
#include "Finding.h"
#include "FindingError.h"
#include "QuotedInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zub {
namespace {

TEST(QuotedInput, ShowsPrintableTextInQuotesAndAnythingElseAsBytes) {
    // One byte that does not print turns the whole input into byte numbers: "a\x07" shows the "a"
    // as 0x61 too. Some literals are split, as in "Pe\xF1" "a", because a hex escape takes every
    // hex digit after it and would swallow the "a".
    const struct {
        const char* name;
        std::string bytes;
        // Says how to read the bytes; the result is UTF-8 either way. The byte 0xF1 is ñ in
        // Windows-1252 and comes out as 0xC3 0xB1, but within "Pe\xF1a" read as UTF-8 it is
        // invalid and the whole text is shown as bytes.
        InputText text;
        std::string shown;
    } cases[] = {
        {"PlainText", "Ruth, B", InputText::Utf8, "'Ruth, B'"},
        {"Utf8Name",
         "Pe\xC3\xB1"
         "a \xE2\x98\x83",
         InputText::Utf8,
         "'Pe\xC3\xB1"
         "a \xE2\x98\x83'"},
        {"TerminalTitleSequence", "\x1B]0;PWNED\x07", InputText::Utf8,
         "byte 0x1B 0x5D 0x30 0x3B 0x50 0x57 0x4E 0x45 0x44 0x07"},
        {"Bell", "a\x07", InputText::Utf8, "byte 0x61 0x07"},
        {"CarriageReturn", "ok\rNO", InputText::Utf8, "byte 0x6F 0x6B 0x0D 0x4E 0x4F"},
        {"Delete", "\x7F", InputText::Utf8, "byte 0x7F"},
        {"C1ControlInUtf8",
         "\xC2\x9B"
         "31m",
         InputText::Utf8, "byte 0xC2 0x9B 0x33 0x31 0x6D"},
        {"InvalidUtf8",
         "Pe\xF1"
         "a",
         InputText::Utf8, "byte 0x50 0x65 0xF1 0x61"},
        {"Utf8CutShort", "\xE2\x98", InputText::Utf8, "byte 0xE2 0x98"},
        {"OverlongUtf8", "\xC0\xAF", InputText::Utf8, "byte 0xC0 0xAF"},
        {"Utf16Surrogate", "\xED\xA0\x80", InputText::Utf8, "byte 0xED 0xA0 0x80"},
        {"Windows1252Letters",
         "Pe\xF1"
         "a \x80",
         InputText::Windows1252,
         "'Pe\xC3\xB1"
         "a \xE2\x82\xAC'"},
        {"Windows1252UndefinedByte", "\x81", InputText::Windows1252, "byte 0x81"},
        {"Windows1252Escape", "\x1B[2J", InputText::Windows1252, "byte 0x1B 0x5B 0x32 0x4A"},
        {"Empty", "", InputText::Utf8, "''"},
        {"LongTextCut", std::string(41, 'x'), InputText::Utf8, "'" + std::string(40, 'x') + "...'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedInput(c.bytes, c.text), c.shown);
    }
}

TEST(QuotedInput, CutsLongBytesAndKeepsUtf8CharactersWhole) {
    std::string bell(50, '\x07');
    const std::string shown = quotedInput(bell);
    // rfind() with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(shown.rfind("byte 0x07 0x07", 0), 0u);
    // Of the 50 bytes 40 are shown: "byte 0x07" is 9 characters, each of the other 39 adds 5 for "
    // 0x07", and the closing " ..." adds 4, which makes 208.
    EXPECT_EQ(shown.size(), std::string("byte 0x07").size() + 39 * 5 + 4) << shown;
    EXPECT_TRUE(shown.ends_with(" ..."));
    // 41 two-byte letters: the cut falls between characters, not inside one.
    std::string letters;
    for (int i = 0; i < 41; ++i)
        letters += "\xC3\xA9";
    // The limit is 40 characters, not 40 bytes: 40 letters of two bytes each are the 80 bytes
    // kept.
    EXPECT_EQ(quotedInput(letters), "'" + letters.substr(0, 80) + "...'");
}

TEST(QuotedInput, CutsWindows1252ByCharactersOrNotAtAll) {
    // Each input byte 0xE9 is one character but two bytes once shown, so the limit has to count
    // characters of the input, not bytes of the result.
    std::string e41(41, '\xE9'), shown40;
    for (int i = 0; i < 40; ++i)
        shown40 += "\xC3\xA9";
    EXPECT_EQ(quotedInput(e41, InputText::Windows1252), "'" + shown40 + "...'");
    // The check quotes a piece of a line whole.
    EXPECT_EQ(quotedInput(e41, InputText::Windows1252, kWholeInput), "'" + shown40 + "\xC3\xA9'");
    const std::string bells(50, '\x07');
    const std::string whole = quotedInput(bells, InputText::Windows1252, kWholeInput);
    // Nothing is cut and no dots are added: 9 characters for the first byte and 49 times 5 for the
    // rest make 254.
    EXPECT_EQ(whole.size(), std::string("byte 0x07").size() + 49 * 5) << whole;
}

// Differs from quotedInput() only in leaving out the quotes around text that prints; the byte form
// is the same.
TEST(BareInput, IsTheTextItselfUnlessItDoesNotPrint) {
    EXPECT_EQ(bareInput("AB"), "AB");
    EXPECT_EQ(bareInput("A\x1B"
                        "B"),
              "byte 0x41 0x1B 0x42");
}

TEST(FormatFinding, PrintsThePlaceAsCompilersDo) {
    const struct {
        const char* name;
        std::string fileName;
        // The fields are the file, line, column, header, severity and message, in that order. A
        // line or column of 0 means there is none, and an empty file or header is left out
        // together with its colon.
        Finding finding;
        std::string line;
    } cases[] = {
        {"LineAndColumn",
         "team.dat",
         {{}, 3, 1, {}, Severity::Error, "slot 02 expected"},
         "team.dat:3:1: error: slot 02 expected"},
        {"Warning",
         "team.dat",
         {{}, 1, 40, {}, Severity::Warning, "odd"},
         "team.dat:1:40: warning: odd"},
        {"RowAndHeader",
         "",
         {"Batting.csv", 2, 0, "AB", Severity::Error, "'5400' is not"},
         "Batting.csv:2: error: AB: '5400' is not"},
        {"RowFieldAndHeader",
         "",
         {"t.csv", 2, 7, "AB", Severity::Error, "x"},
         "t.csv:2:7: error: AB: x"},
        {"TheFindingsOwnFileFirst",
         "out.dat",
         {"Pitching.csv", 5, 0, {}, Severity::Note, "n"},
         "Pitching.csv:5: note: n"},
        {"WholeFile",
         "out.dat",
         {{}, 0, 0, {}, Severity::Error, "no rows"},
         "out.dat: error: no rows"},
        {"ColumnWithoutLineIsLeftOut",
         "t.csv",
         {{}, 0, 4, {}, Severity::Error, "x"},
         "t.csv: error: x"},
        {"NoFileAtAll", "", {{}, 0, 0, {}, Severity::Warning, "w"}, "warning: w"},
        {"HeaderThatDoesNotPrint",
         "",
         {"t.csv", 2, 0,
          "A\x1B"
          "B",
          Severity::Error, "x"},
         "t.csv:2: error: byte 0x41 0x1B 0x42: x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFinding(c.fileName, c.finding), c.line);
    }
}

// what() is the finished line, while finding() still gives the separate fields, so a handler can
// use the column without taking the text apart.
TEST(FindingError, SaysItsFindingsLine) {
    const FindingError error(Finding{"t.csv", 3, 5, {}, Severity::Error, "AB 'x' is not"});
    EXPECT_STREQ(error.what(), "t.csv:3:5: error: AB 'x' is not");
    EXPECT_EQ(error.finding().column, 5u);
}

} // namespace
} // namespace zub
