// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "StatsNames.h"
#include "StatsNumbers.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

// Checks the functions that turn the text of statistics tables into roster values: names, team
// codes, encoded bytes, hands, numbers and years. Most tests walk a table of cases, with
// SCOPED_TRACE or a streamed name telling which case failed. Refused input is part of what is
// checked, as std::nullopt or as FieldRead::Bad, kept apart from blank input.
TEST(StatsTextTest, NameForms) {
    struct Case {
        const char* name;
        const char* full;
        const char* roster;
    };
    // The accented initial takes two UTF-8 bytes, so the initial must be cut as a whole character,
    // not as one byte. A name of one word stays as it is, with no comma.
    const Case cases[] = {
        {"first_last", "Miguel Cabrera", "Cabrera, M"},
        {"two_word_last", "Alex De Aza", "De Aza, A"},
        {"suffix_dropped", "Ken Griffey Jr.", "Griffey, K"},
        {"accented_initial", "\xC3\x81lex Ríos", "Ríos, \xC3\x81"},
        {"one_word", "Ichiro", "Ichiro"},
        {"extra_spaces", "  Carlos   Peña ", "Peña, C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rosterNameFromFull(c.full), c.roster);
    }
    // The last name comes first in the arguments; an empty first name leaves out the comma too.
    EXPECT_EQ(rosterNameFromParts("Hoyt", "Waite"), "Hoyt, W");
    EXPECT_EQ(rosterNameFromParts("Hoyt", ""), "Hoyt");
}

TEST(StatsTextTest, TeamCodesAreNicknamesInCapitals) {
    // Taking the last word would not do: "RED SOX" and "BLUE JAYS" keep two words, and "of
    // Anaheim" is dropped after "ANGELS". An empty name gives an empty code.
    const struct {
        const char* name;
        const char* code;
    } cases[] = {{"Chicago Cubs", "CUBS"},
                 {"Boston Red Sox", "RED SOX"},
                 {"Toronto Blue Jays", "BLUE JAYS"},
                 {"Los Angeles Angels of Anaheim", "ANGELS"},
                 {"St. Louis Browns", "BROWNS"},
                 {"Cubs", "CUBS"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(teamCodeFromName(c.name), c.code) << c.name;
}

TEST(StatsTextTest, RosterBytesAreWindows1252CutToWidth) {
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the "a"
    // would become part of \xF1.
    EXPECT_EQ(toRosterBytes("Peña, C", 18), "Pe\xF1"
                                            "a, C");
    // The full text has 22 characters; the first 18 end after "Ja".
    EXPECT_EQ(toRosterBytes("Saltalamacchia, Jarrod", 18), "Saltalamacchia, Ja");
    EXPECT_EQ(toRosterBytes("\xE2\x82\xAC", 18), "\x80");      // the euro sign has a byte
    EXPECT_EQ(toRosterBytes("Ho\xCE\xA9t", 18), std::nullopt); // no Windows-1252 form
    EXPECT_EQ(toRosterBytes("Pe\xF1"
                            "a",
                            18),
              std::nullopt);                                 // Latin-1, not UTF-8
    EXPECT_EQ(toRosterBytes("Hoyt\r\nX", 18), std::nullopt); // would break the line
}

TEST(StatsTextTest, Hands) {
    EXPECT_EQ(rosterHand("R"), 'R');
    EXPECT_EQ(rosterHand("L"), 'L');
    // "B" becomes 'S'. A blank hand is a valid value, a space, whereas an unknown letter gives no
    // value at all.
    EXPECT_EQ(rosterHand("B"), 'S');
    EXPECT_EQ(rosterHand(""), ' ');
    EXPECT_EQ(rosterHand("X"), std::nullopt);
}

TEST(StatsTextTest, Numbers) {
    struct Case {
        const char* name;
        // A pointer to the reader lets counts, innings and earned run averages share one table and
        // one loop.
        FieldRead (*read)(std::string_view, std::int64_t&);
        const char* field;
        FieldRead result;
        std::int64_t value;
    };
    // In innings the digit after the point counts outs, not tenths: 190.1 is 190 * 3 + 1 = 571,
    // and .3 is refused. The nine-digit limit leaves leading zeros out, so fourteen characters can
    // still read as 42. The largest innings case gives 999999999 * 3 + 2 = 2999999999, more than a
    // signed 32-bit integer holds. An average is kept in hundredths, so 2.676 rounds to 268, and
    // "inf" reads as blank, not as bad.
    const Case cases[] = {
        {"count", readCount, " 42 ", FieldRead::Value, 42},
        {"count_blank", readCount, "", FieldRead::Blank, 0},
        {"count_negative", readCount, "-1", FieldRead::Bad, 0},
        {"count_fraction", readCount, "1.5", FieldRead::Bad, 0},
        {"count_too_long", readCount, "99999999999999999999999", FieldRead::Bad, 0},
        {"count_nine_digits", readCount, "999999999", FieldRead::Value, 999999999},
        {"count_ten_digits", readCount, "1000000000", FieldRead::Bad, 0},
        {"count_leading_zeros", readCount, "00000000000042", FieldRead::Value, 42},
        {"innings_whole", readInningsAsOuts, "190", FieldRead::Value, 570},
        {"innings_one_out", readInningsAsOuts, "190.1", FieldRead::Value, 571},
        {"innings_two_outs", readInningsAsOuts, "0.2", FieldRead::Value, 2},
        {"innings_three_outs", readInningsAsOuts, "190.3", FieldRead::Bad, 0},
        {"innings_decimal", readInningsAsOuts, "190.33", FieldRead::Bad, 0},
        {"innings_outs_past_32_bits", readInningsAsOuts, "999999999.2", FieldRead::Value,
         2999999999},
        {"innings_ten_digits", readInningsAsOuts, "1000000000", FieldRead::Bad, 0},
        {"era", readEraHundredths, "3.38", FieldRead::Value, 338},
        {"era_one_decimal", readEraHundredths, "4.5", FieldRead::Value, 450},
        {"era_rounded", readEraHundredths, "2.676", FieldRead::Value, 268},
        {"era_large", readEraHundredths, "108.00", FieldRead::Value, 10800},
        {"era_infinite", readEraHundredths, "inf", FieldRead::Blank, 0},
        {"era_text", readEraHundredths, "low", FieldRead::Bad, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t value = 0;
        EXPECT_EQ(c.read(c.field, value), c.result);
        // For Blank and Bad the table's 0 is only a filler: what the reader leaves in value is not
        // checked.
        if (c.result == FieldRead::Value) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// A year fills the header's four-digit Year column: fewer digits would
// leave blanks there, more do not fit.
TEST(StatsTextTest, YearsFillTheHeadersYearColumn) {
    // The cases sit on both sides of each limit: 999 and 10000 are refused, 1000 and 9999
    // accepted. Spaces around the digits do not count against the width.
    const struct {
        const char* name;
        const char* field;
        std::optional<int> year;
    } cases[] = {
        {"four_digits", "1927", 1927},           {"spaces_around", " 2011 ", 2011},
        {"first_four_digit_year", "1000", 1000}, {"last_four_digit_year", "9999", 9999},
        {"three_digits", "999", std::nullopt},   {"two_digits", "84", std::nullopt},
        {"five_digits", "10000", std::nullopt},  {"blank", "", std::nullopt},
        {"text", "MCMXXVII", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readYear(c.field), c.year);
    }
}

} // namespace
} // namespace zub
