// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamHeader.h"
#include "BlankRoster.h"
#include "ErrorOf.h"
#include "Errors.h"
#include "MaskedText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zub {
namespace {

using test::errorOf;
using test::kRange;

// MaskEdit20 to MaskEdit23 as bare engines.
struct HeaderFields {
    // Each mask fixes its field's width: 1, 1, 4 and 12 characters. The codes a and 9 allow a
    // position to stay blank, so empty and short texts can be set.
    MaskedText league{"!a;1;_"};
    MaskedText division{"!a;1;_"};
    MaskedText year{"!9999;1;_"};
    MaskedText teamCode{"!aaaaaaaaaaaa;1;_"};

    // Same order as set() and as the arguments of the header functions; the arrays in the cases
    // rely on it.
    std::array<std::string, 4> texts() const {
        return {league.fieldText(), division.fieldText(), year.fieldText(), teamCode.fieldText()};
    }
    void set(const std::array<std::string, 4>& t) {
        league.setFieldText(t[0]);
        division.setFieldText(t[1]);
        year.setFieldText(t[2]);
        teamCode.setFieldText(t[3]);
    }
};

// Characters 3-9, 15 and 28 carry "#" here so that a decode reading one place
// off shows.
const std::string kLine0 = "*A#######E1984#Detroit     #AB Hit  2B  3B  HR  BB  SO RBI B DEF SB CS "
                           "Gam Gam-P Gam-P Gam-P Gam-P";
// Fills every position of every mask and differs from kValues in each field, so a field that
// decoding never reached can be told from one it set.
const std::array<std::string, 4> kOld{"Q", "Q", "9999", "QQQQQQQQQQQQ"};
const std::array<std::string, 4> kValues{"A", "E", "1984", "Detroit     "};

struct DecodeCase {
    const char* name;
    std::vector<std::string> roster;
    // Empty where the call should succeed.
    std::string error;
    std::array<std::string, 4> fields;
};

// Counting from 0, League is at 1, Division at 9, Year at 10-13 and the team code at 15-26, so 27
// characters are the least that decode fully. The cut lengths sit on both sides of these bounds:
// with 13 characters Year lacks its last digit and stays 9999, while League and Division, read
// before it, are already changed. A failed decode therefore leaves the fields partly updated.
TEST(TeamHeader, DecodeSetsEachFieldOnceItsCharactersAreRead) {
    const DecodeCase cases[] = {
        {"BlankRoster", {firstHeaderLine("DEF")}, "", {" ", " ", "    ", std::string(12, ' ')}},
        {"Values", {kLine0, "01"}, "", kValues},
        {"Exactly27", {kLine0.substr(0, 27)}, "", kValues},
        {"Length26", {kLine0.substr(0, 26)}, kRange, {"A", "E", "1984", kOld[3]}},
        {"Length14", {kLine0.substr(0, 14)}, kRange, {"A", "E", "1984", kOld[3]}},
        {"Length13", {kLine0.substr(0, 13)}, kRange, {"A", "E", kOld[2], kOld[3]}},
        {"Length10", {kLine0.substr(0, 10)}, kRange, {"A", "E", kOld[2], kOld[3]}},
        {"Length9", {kLine0.substr(0, 9)}, kRange, {"A", kOld[1], kOld[2], kOld[3]}},
        {"Length2", {kLine0.substr(0, 2)}, kRange, {"A", kOld[1], kOld[2], kOld[3]}},
        {"Length1", {"*"}, kRange, kOld},
        {"EmptyLine0", {""}, kRange, kOld},
        {"EmptyRoster", {}, "List index out of bounds (0)", kOld},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LineList roster{c.roster};
        HeaderFields f;
        // Set anew for each case, so what is left after an error is this case's own doing.
        f.set(kOld);
        EXPECT_EQ(
            errorOf([&] { decodeTeamHeader(roster, f.league, f.division, f.year, f.teamCode); }),
            c.error);
        EXPECT_EQ(f.texts(), c.fields);
    }
}

struct WriteCase {
    const char* name;
    std::vector<std::string> roster;
    std::array<std::string, 4> fields;
    std::string error;
    std::vector<std::string> expected;
};

// Unlike decoding, writing is all or nothing: a line of 26 characters gives the range error and
// stays as it was, even though League, Division and Year would fit. The places between the fields
// and everything from 27 on are kept.
TEST(TeamHeader, WriteBackPatchesLine0InPlace) {
    const std::string blank = firstHeaderLine("ERR");
    const std::string player =
        "01     6 Trammell, D       412 135  27   4  40  54  28  36 S  21 17  1  64 135-7";
    const WriteCase cases[] = {
        {"Values",
         {blank, "01"},
         kValues,
         "",
         {"*A       E1984 Detroit     " + blank.substr(27), "01"}},
        {"BlankFieldsClearOnlyTheirPlaces",
         {kLine0},
         {"", "", "", ""},
         "",
         {"* #######" + std::string(5, ' ') + "#" + std::string(12, ' ') + kLine0.substr(27)}},
        // A Year typed short keeps its blank positions as spaces.
        {"ShortYear",
         {blank},
         {"A", "E", "19  ", "X           "},
         "",
         {"*A       E19   X           " + blank.substr(27)}},
        {"Exactly27", {std::string(27, '.')}, kValues, "", {".A.......E1984.Detroit     "}},
        {"Length26", {std::string(26, '.')}, kValues, kRange, {std::string(26, '.')}},
        {"PlayerLineAsLine0",
         {player},
         kValues,
         "",
         {"0A     6 E1984eDetroit     " + player.substr(27)}},
        {"EmptyRoster", {}, kValues, "List index out of bounds (0)", {}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineList roster{c.roster};
        HeaderFields f;
        f.set(c.fields);
        // Taken from the engines rather than from c.fields, so the comparison does not depend on
        // how a text such as "" is given back.
        const auto fieldsBefore = f.texts();
        EXPECT_EQ(
            errorOf([&] { writeTeamHeader(roster, f.league, f.division, f.year, f.teamCode); }),
            c.error);
        // Compares the whole list, so a change to a later line such as "01" would show too.
        EXPECT_EQ(roster.lines(), c.expected);
        EXPECT_EQ(f.texts(), fieldsBefore);
    }
}

TEST(TeamHeader, WriteThenDecodeGivesTheFieldsBack) {
    LineList roster;
    buildBlankRoster(roster, "DEF");
    HeaderFields f;
    // The team code uses all 12 places, with spaces inside and a character in the last one, so
    // trimming or a cut by one would show.
    f.set({"N", "W", "2001", "Detroit   T1"});
    writeTeamHeader(roster, f.league, f.division, f.year, f.teamCode);
    // A second, unset group of fields, so its texts can come only from the roster line.
    HeaderFields g;
    decodeTeamHeader(roster, g.league, g.division, g.year, g.teamCode);
    EXPECT_EQ(g.texts(), f.texts());
    // The blank header line is 98 characters long, and patching must not lengthen or shorten it.
    EXPECT_EQ(roster.get(0).size(), 98u);
}

} // namespace
} // namespace zub
