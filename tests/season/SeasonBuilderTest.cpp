// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "SeasonBuilder.h"

#include "SeasonFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zub {
namespace {

using test::battingRow;
using test::pitchingRow;
using test::readSlot;
using test::rightAligned;
using test::Table;
using Kind = Severity;

// One databank team: a pitcher traded within the league who came back
// (two stints, same team), one with an ERA the column cannot hold, one
// without a whole inning, one the people table lacks.
const Table kPitching{
    "Pitching.csv",
    test::kPitchingHeader,
    {
        // W L G GS SV IPouts H ER HR BB SO ERA
        pitchingRow("hoytwa01", "1927", "NYA", "AL",
                    {"22", "7", "36", "32", "1", "769", "242", "75", "10", "54", "86", "2.63"}),
        pitchingRow("moorewi01", "1927", "NYA", "AL",
                    {"10", "4", "30", "2", "9", "400", "100", "40", "2", "30", "40", "2.70"}),
        pitchingRow("moorewi01", "1927", "NYA", "AL",
                    {"9", "3", "20", "10", "4", "239", "85", "31", "1", "29", "35", "3.50"}, "2"),
        pitchingRow("giardjo01", "1927", "NYA", "AL",
                    {"0", "1", "3", "0", "0", "9", "10", "7", "1", "5", "1", "21.00"}),
        pitchingRow("beallwa01", "1927", "NYA", "AL",
                    {"0", "0", "1", "0", "0", "2", "2", "1", "0", "1", "0", "13.50"}),
        pitchingRow("newid01", "1927", "NYA", "AL",
                    {"1", "0", "5", "0", "0", "30", "9", "3", "0", "4", "5", "2.70"}),
    }};
// Pitching.csv has newid01 but this table does not, and it has ruthba01, who has no pitching row,
// so both kinds of mismatch are covered. Keep Hoyt first: the Windows-1252 test overwrites column
// 3 of row 0 and expects the error at row 2 of People.csv.
const Table kPeople{"People.csv",
                    test::kPeopleHeader,
                    {{"hoytwa01", "1899", "Waite", "Hoyt", "R", "R"},
                     {"moorewi01", "1897", "Wilcy", "Moore", "R", "R"},
                     {"giardjo01", "1896", "Joe", "Giard", "L", "L"},
                     {"beallwa01", "1899", "Walter", "Beall", "B", "R"},
                     {"ruthba01", "1895", "Babe", "Ruth", "L", "L"}}};

// The expected slots follow falling outs, not table order: Hoyt 769, Moore 400 + 239 = 639,
// newid01 30, Giard 9, Beall 2, in slots 10 to 14. A new row in kPitching shifts the slots below
// it.
TEST(SeasonBuilderTest, DatabankPitchersWithPeopleMakeTheStaff) {
    // Names and throwing hands come from one table and the numbers from the other, so the join
    // must give the same staff whichever is fed first.
    for (bool peopleFirst : {false, true}) {
        SCOPED_TRACE(peopleFirst ? "people read first" : "people read last");
        const SeasonBuilder builder = peopleFirst ? test::builderOf({kPeople, kPitching})
                                                  : test::builderOf({kPitching, kPeople});
        // buildOne takes no key, so it needs tables that hold exactly one team; every row of
        // kPitching is 1927 NYA.
        const BuiltTeam team = builder.buildOne();
        // Fatal on purpose: a team that failed has no lines, and each readSlot below would then
        // only add its own "no slot" failure. The findings are printed to show why the build
        // failed.
        ASSERT_TRUE(team.ok()) << test::allFindings(team);
        // Five pitchers still give 37 lines, because slots nobody fills keep a line with blank
        // fields.
        ASSERT_EQ(team.lines.size(), 37u);

        const auto hoyt = readSlot(team, 10);
        EXPECT_EQ(hoyt.at("Name"), "Hoyt, W           ");
        // 769 = 3 * 256 + 1: the odd out is dropped, not rounded or shown as a fraction.
        EXPECT_EQ(hoyt.at("INN"), rightAligned("INN", true, "256")); // 769 outs
        // The field holds no decimal point: 2.63 is written as 263.
        EXPECT_EQ(hoyt.at("ERA"), "263");
        EXPECT_EQ(hoyt.at("W"), rightAligned("W", true, "22"));
        EXPECT_EQ(hoyt.at("ST"), rightAligned("ST", true, "32"));
        EXPECT_EQ(hoyt.at("T"), "R");
        // No 2B or 3B in a databank pitching table: left blank.
        EXPECT_EQ(hoyt.at("2B"), test::blankField("2B", true));

        // Two stints added up; ERA from ER and outs: 9 * 71 / (639 / 3) = 3.00.
        const auto moore = readSlot(team, 11);
        EXPECT_EQ(moore.at("Name"), "Moore, W          ");
        // 400 + 239 = 639 outs, which is 213 innings with nothing over.
        EXPECT_EQ(moore.at("INN"), rightAligned("INN", true, "213"));
        // The printed ERAs of the two stints, 2.70 and 3.50, would average 3.10, so neither
        // copying nor averaging them passes; only 40 + 31 = 71 earned runs over the joined innings
        // gives 3.00.
        EXPECT_EQ(moore.at("ERA"), "300");
        EXPECT_EQ(moore.at("Gam"), rightAligned("Gam", true, "50"));
        EXPECT_EQ(moore.at("S"), rightAligned("S", true, "13"));

        // Missing from the people table: the ID stands in, with one warning
        // for all such players of the team.
        EXPECT_EQ(readSlot(team, 12).at("Name"), "newid01           ");
        // Empty file, row 0 and empty column mark a finding about the team as a whole. hasFinding
        // compares those exactly and looks for the words anywhere in the message.
        EXPECT_TRUE(test::hasFinding(team, Kind::Warning, "", 0, "", "not in the people table"));
        EXPECT_TRUE(test::hasFinding(team, Kind::Warning, "", 0, "", "(newid01)"));

        // ERA 21.00 does not fit: the largest the column holds, and a warning.
        EXPECT_EQ(readSlot(team, 13).at("ERA"), "999");
        // Row 5 is Giard: the header is row 1, Hoyt 2, and Moore's two stints 3 and 4.
        EXPECT_TRUE(test::hasFinding(team, Kind::Warning, "Pitching.csv", 5, "ERA", "21.00"));

        // Two outs are no whole inning: the innings read 0 and the ERA stays
        // blank, as a check expects; switch hitter's bats do not touch a
        // pitcher.
        const auto beall = readSlot(team, 14);
        EXPECT_EQ(beall.at("INN"), "  0");
        EXPECT_EQ(beall.at("ERA"), "   ");
        // 13.50 would not fit the column either, but as the ERA is left blank here nothing was cut
        // down to 999 and there is nothing to warn about.
        EXPECT_FALSE(test::hasFinding(team, Kind::Warning, "Pitching.csv", 6, "ERA", "13.50"));
        EXPECT_EQ(beall.at("T"), "R");

        // Slot 15 is the first one past the five pitchers. readSlot treats 10 to 23 as pitcher
        // slots, so there was room for the whole staff and nobody is left out.
        EXPECT_EQ(readSlot(team, 15).at("Name"), std::string(18, ' '));
        EXPECT_TRUE(team.leftOut.empty());
    }
}

// No people table is given, so the names fall back to IDs. That is a warning, not an error, and
// the lines are still made.
TEST(SeasonBuilderTest, HeaderLineCarriesLeagueDivisionYearAndTeam) {
    // A copy, since the other tests share kPitching. The new column must go into the header and
    // into every row, or the values would no longer line up with their names.
    Table pitching = kPitching;
    pitching.header.push_back("divID");
    for (auto& row : pitching.rows)
        row.push_back("E");
    const BuiltTeam team = test::builderOf({pitching}).buildOne();
    ASSERT_FALSE(team.lines.empty()) << test::allFindings(team);
    const test::Header header = test::readHeader(team);
    // The field is one character wide, so the databank's AL is cut to A.
    EXPECT_EQ(header.league, "A");
    EXPECT_EQ(header.division, "E");
    EXPECT_EQ(header.year, "1927");
    // Twelve characters: short names are padded with blanks on the right, and the longer one below
    // loses everything after its twelfth.
    EXPECT_EQ(header.team, "NYA         ");
    // First and last match being the same means DEF does not occur twice. This would also hold if
    // it were absent, as both calls then return npos; the next check rules that out.
    EXPECT_EQ(team.lines[0].find("DEF"), team.lines[0].rfind("DEF"));
    EXPECT_NE(team.lines[0].find("DEF"), std::string::npos);

    // No league column: blank; a team name longer than the field is cut.
    const Table site{"site.csv",
                     {"Season", "Name", "Team", "G", "AB", "H"},
                     {{"2011", "Miguel Cabrera", "Tigers of Detroit", "161", "572", "197"}}};
    const BuiltTeam cut = test::builderOf({site}).buildOne();
    ASSERT_FALSE(cut.lines.empty()) << test::allFindings(cut);
    EXPECT_EQ(test::readHeader(cut).league, " ");
    EXPECT_EQ(test::readHeader(cut).team, "Tigers of De");
}

// A statistics site's batting export: names in one column, "- - -" as the
// team of a traded player's total, no league.
const Table kSiteBatting{"batting.csv",
                         {"PlayerID", "Season", "Name", "Team", "G",   "AB",  "PA", "H",
                          "1B",       "2B",     "3B",   "HR",   "R",   "RBI", "BB", "IBB",
                          "SO",       "HBP",    "SF",   "SH",   "GDP", "SB",  "CS", "wOBA"},
                         {
                             {"1744",   "2011", "Miguel Cabrera",
                              "Tigers", "161",  "572",
                              "688",    "197",  "119",
                              "48",     "0",    "30",
                              "111",    "105",  "108",
                              "22",     "89",   "3",
                              "5",      "0",    "24",
                              "2",      "1",    ".436"},
                             {"2000", "2011", "Carlos Peña", "Cubs", "153", "493", "606", "111",
                              "55",   "27",   "1",           "28",   "72",  "80",  "101", "8",
                              "161",  "6",    "6",           "0",    "5",   "2",   "1",   ".357"},
                             {"3000", "2011", "Traded Man", "- - -", "150", "500", "550", "130",
                              "90",   "25",   "5",          "10",    "60",  "50",  "40",  "2",
                              "90",   "1",    "2",          "0",     "9",   "5",   "3",   ".330"},
                         }};

// Three rows give two teams, because the "- - -" row founds none. The teams come back sorted by
// name, Cubs before Tigers, although the table has the Tigers first.
TEST(SeasonBuilderTest, SiteExportGivesTeamsOfTheSeason) {
    BuildOptions options;
    options.verbose = true;
    const SeasonBuilder builder = test::builderOf({kSiteBatting}, options);
    const std::vector<TeamKey> teams = builder.teams();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].team, "Cubs");
    EXPECT_EQ(teams[1].team, "Tigers");
    EXPECT_EQ(teams[1].year, 2011);
    EXPECT_EQ(teams[1].league, "");

    // With two teams present buildOne would refuse, so the team is built by its key from teams().
    const BuiltTeam tigers = builder.build(teams[1]);
    ASSERT_TRUE(tigers.ok()) << test::allFindings(tigers);
    const auto cabrera = readSlot(tigers, 1);
    // The site gives the name in one column, first name first; it is turned into last name, comma
    // and initial, and padded to 18.
    EXPECT_EQ(cabrera.at("Name"), "Cabrera, M        ");
    EXPECT_EQ(cabrera.at("AB"), "572");
    EXPECT_EQ(cabrera.at("2B"), rightAligned("2B", false, "48"));
    EXPECT_EQ(cabrera.at("RBI"), "105");
    EXPECT_EQ(cabrera.at("CS"), rightAligned("CS", false, "1"));
    EXPECT_EQ(cabrera.at("Gam"), "161");
    // A batting table says nothing about fielding, so defence and position stay blank instead of
    // getting a default.
    EXPECT_EQ(cabrera.at("DEF"), "   ");
    EXPECT_EQ(cabrera.at("Pos"), "  ");
    // Batters only: the pitcher slots stay blank.
    EXPECT_EQ(readSlot(tigers, 10).at("Name"), std::string(18, ' '));

    // "Peña" in Windows-1252.
    EXPECT_EQ(readSlot(builder.build(teams[0]), 1).at("Name"), "Pe\xF1"
                                                               "a, C           ");
    // The traded player's total belongs to no team; unknown columns are listed.
    EXPECT_TRUE(test::hasFinding(tigers, Kind::Note, "batting.csv", 4, "Team", "several teams"));
    // Row 0 with a file name means the finding concerns the table itself, here a column the
    // builder has no use for.
    EXPECT_TRUE(test::hasFinding(tigers, Kind::Note, "batting.csv", 0, "", "wOBA"));
}

// In baseball notation the digit after the point counts outs: 72.1 is 72 innings and one out, or
// 217 outs. Only the 72 reaches the field.
TEST(SeasonBuilderTest, SiteExportPitchingReadsInnings) {
    const Table pitching{"pitching.csv",
                         {"Season", "Name", "Team", "W", "L", "ERA", "G", "GS", "SV", "IP", "H",
                          "R", "ER", "HR", "BB", "SO"},
                         {{"2011", "Justin Verlander", "Tigers", "24", "5", "2.40", "34", "34", "0",
                           "251.0", "174", "73", "67", "24", "57", "250"},
                          {"2011", "Jose Valverde", "Tigers", "2", "4", "2.24", "75", "0", "49",
                           "72.1", "52", "19", "18", "4", "34", "69"}}};
    const BuiltTeam team = test::builderOf({pitching}).buildOne();
    ASSERT_TRUE(team.ok()) << test::allFindings(team);
    const auto verlander = readSlot(team, 10);
    EXPECT_EQ(verlander.at("INN"), "251");
    EXPECT_EQ(verlander.at("ERA"), "240");
    const auto valverde = readSlot(team, 11);
    EXPECT_EQ(valverde.at("INN"), rightAligned("INN", true, "72"));
    EXPECT_EQ(valverde.at("ERA"), "224");
    EXPECT_EQ(valverde.at("S"), rightAligned("S", true, "49"));
}

TEST(SeasonBuilderTest, BattersFillStartersThenBenchAndTheRestAreLeftOut) {
    Table batting{"Batting.csv", test::kBattingHeader, {}};
    // 22 batters: AB 400 down to 190 by tens, two of them tied at 300.
    for (int k = 0; k < 22; ++k) {
        // Batter 11 would have 290 and is lifted to 300 to tie with batter 10. The others keep
        // their step of ten: batter 9 has 310, batter 12 has 280, batter 21 has 190.
        const int ab = k == 11 ? 300 : 400 - 10 * k;
        // Only the at-bats differ between rows, so the expected order can come from nothing else
        // until the tie.
        batting.rows.push_back(battingRow(
            "p" + std::to_string(100 + k), "1927", "NYA", "AL",
            {"100", std::to_string(ab), "50", "5", "1", "2", "20", "3", "1", "10", "30"}));
    }
    // Zimmer has the lower ID and the earlier row in both tables, so a tie settled by ID or by
    // table order would put him first; only the name puts Adams ahead.
    const Table people{
        "People.csv",
        test::kPeopleHeader,
        {{"p110", "1900", "Zed", "Zimmer", "B", "R"}, {"p111", "1900", "Al", "Adams", "R", "R"}}};
    BuildOptions options;
    options.verbose = true;
    const BuiltTeam team = test::builderOf({batting, people}, options).buildOne();
    ASSERT_TRUE(team.ok()) << test::allFindings(team);
    EXPECT_EQ(readSlot(team, 1).at("AB"), "400");
    EXPECT_EQ(readSlot(team, 9).at("AB"), "320");
    // The bench goes on at 24 because 10 to 23 belong to pitchers: batter 9, the tenth in order,
    // lands here.
    EXPECT_EQ(readSlot(team, 24).at("AB"), "310");
    // Tied at 300: by name.
    EXPECT_EQ(readSlot(team, 25).at("Name"), "Adams, A          ");
    EXPECT_EQ(readSlot(team, 26).at("Name"), "Zimmer, Z         ");
    EXPECT_EQ(readSlot(team, 26).at("B"), "S"); // bats B: a switch hitter
    // Nine starters and the eleven bench slots 24 to 34 take 20 batters. Batter 19, with 400 - 190
    // = 210, is the last one in.
    EXPECT_EQ(readSlot(team, 34).at("AB"), "210");
    EXPECT_EQ(team.leftOut, (std::vector<std::string>{"p120", "p121"}));
    EXPECT_TRUE(test::hasFinding(team, Kind::Note, "", 0, "", "p121"));
}

// Hoyt has rows in both tables and Ruth only in the batting one. Hoyt's 80 at-bats must not earn
// him a batter slot.
TEST(SeasonBuilderTest, PitchersBattingRowsKeepThemOffTheBench) {
    const Table batting{
        "Batting.csv",
        test::kBattingHeader,
        {battingRow("hoytwa01", "1927", "NYA", "AL",
                    {"36", "80", "10", "1", "0", "0", "5", "0", "0", "2", "20"}),
         battingRow("ruthba01", "1927", "NYA", "AL",
                    {"151", "540", "192", "29", "8", "60", "164", "7", "6", "137", "89"})}};
    const BuiltTeam team = test::builderOf({batting, kPitching, kPeople}).buildOne();
    ASSERT_TRUE(team.ok()) << test::allFindings(team);
    EXPECT_EQ(readSlot(team, 1).at("Name"), "Ruth, B           ");
    EXPECT_EQ(readSlot(team, 1).at("B"), "L");
    // Hoyt would stand here, second in at-bats, if his batting row counted.
    EXPECT_EQ(readSlot(team, 2).at("Name"), std::string(18, ' '));
    EXPECT_EQ(readSlot(team, 10).at("Name"), "Hoyt, W           ");
}

// Three teams by key, since PIT of 1926 and PIT of 1927 are separate. Later tests rely on the row
// order: rows[0] is NYA at table row 2, rows[1] is the 1927 PIT at row 3. The statistics are
// identical and valid, so a test that changes one cell knows what caused the failure.
const Table kTwoTeams{
    "Pitching.csv",
    test::kPitchingHeader,
    {pitchingRow("a01", "1927", "NYA", "AL",
                 {"1", "1", "5", "1", "0", "30", "9", "3", "0", "4", "5", "2.70"}),
     pitchingRow("b01", "1927", "PIT", "NL",
                 {"1", "1", "5", "1", "0", "30", "9", "3", "0", "4", "5", "2.70"}),
     pitchingRow("c01", "1926", "PIT", "NL",
                 {"1", "1", "5", "1", "0", "30", "9", "3", "0", "4", "5", "2.70"})}};

TEST(SeasonBuilderTest, ManyTeamsAreListedAndAOneTeamBuildMustChoose) {
    const SeasonBuilder all = test::builderOf({kTwoTeams});
    EXPECT_EQ(all.teams().size(), 3u);
    const BuiltTeam refused = all.buildOne();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.lines.empty());
    // What is missing, with the teams to choose from; how to choose is the
    // front end's to say.
    ASSERT_FALSE(refused.findings.empty());
    // The list is sorted by year, then team, not in table order. The refusal must stay the last
    // finding, as back() reads it.
    EXPECT_EQ(refused.findings.back().message,
              "the tables hold 3 teams of 2 years (1926 PIT, 1927 NYA, 1927 PIT); choose one");
    // The same facts as the message, held as data so that a caller need not parse the text. Fatal
    // because the next lines dereference it.
    ASSERT_TRUE(refused.choice);
    EXPECT_EQ(refused.choice->teams.size(), 3u);
    EXPECT_EQ(refused.choice->years, 2u);
    // The options narrow the teams before the choice is judged: two of the three remain, and with
    // a single year the message names it instead of counting years.
    BuildOptions of1927;
    of1927.year = 1927;
    const BuiltTeam oneYear = test::builderOf({kTwoTeams}, of1927).buildOne();
    ASSERT_TRUE(oneYear.choice);
    EXPECT_EQ(oneYear.choice->years, 1u);
    EXPECT_EQ(oneYear.findings.back().message,
              "the tables hold 2 teams of 1927 (1927 NYA, 1927 PIT); choose one");

    // An unset year or team places no limit on that part of the key.
    struct Case {
        const char* name;
        std::optional<int> year;
        std::optional<std::string> team;
        std::vector<std::string> teams; // year team league
    };
    const Case cases[] = {
        {"year", 1927, std::nullopt, {"1927 NYA AL", "1927 PIT NL"}},
        {"team_any_case", std::nullopt, "pit", {"1926 PIT NL", "1927 PIT NL"}},
        {"year_and_team", 1927, "PIT", {"1927 PIT NL"}},
        {"nothing_matches", 1999, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildOptions options;
        options.year = c.year;
        options.team = c.team;
        const SeasonBuilder builder = test::builderOf({kTwoTeams}, options);
        std::vector<std::string> got;
        for (const TeamKey& key : builder.teams())
            got.push_back(std::to_string(key.year.value_or(0)) + " " + key.team + " " + key.league);
        EXPECT_EQ(got, c.teams);
        // Only exactly one match builds. No match fails just as several do.
        EXPECT_EQ(builder.buildOne().ok(), c.teams.size() == 1);
    }
}

TEST(SeasonBuilderTest, BadValueFailsOnlyItsTeam) {
    struct Case {
        const char* name;
        std::string column;
        std::string value;
        std::string words;
    };
    // Some values are no numbers of the right kind, others are too big for three digits: 1000
    // walks directly, 3000 outs only after division by 3. Values with control bytes must be quoted
    // as hex.
    const Case cases[] = {
        {"negative", "SO", "-4", "'-4' is not a count"},
        {"text", "W", "seven", "'seven'"},
        {"fraction", "H", "9.5", "'9.5'"},
        {"four_digits", "BB", "1000", "1000"},
        {"outs_of_innings_past_999", "IPouts", "3000", "1000"},
        {"bad_era", "ERA", "2.7x", "'2.7x' is not an ERA"},
        {"terminal_title_sequence", "W", "\x1B]0;PWNED\x07", "byte 0x1B 0x5D 0x30 0x3B"},
        {"carriage_return", "ERA", "2.70\rok", "byte 0x32 0x2E 0x37 0x30 0x0D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table table = kTwoTeams;
        // Each column named in the cases must exist in kPitchingHeader; otherwise find returns the
        // end and the index below runs past the row.
        const auto at = std::find(table.header.begin(), table.header.end(), c.column);
        table.rows[1][static_cast<std::size_t>(at - table.header.begin())] = c.value;
        const SeasonBuilder builder = test::builderOf({table});
        const std::vector<TeamKey> teams = builder.teams();
        ASSERT_EQ(teams.size(), 3u);
        // Sorted by year and team, the keys are 1926 PIT, 1927 NYA, 1927 PIT, so index 2 is the
        // team of the changed row.
        const BuiltTeam pit = builder.build(teams[2]);
        EXPECT_EQ(pit.key.team, "PIT");
        EXPECT_FALSE(pit.ok());
        // One bad cell withholds the whole team; no partial roster comes out.
        EXPECT_TRUE(pit.lines.empty());
        EXPECT_TRUE(test::hasFinding(pit, Kind::Error, "Pitching.csv", 3, c.column, c.words))
            << test::allFindings(pit);
        // Reading the table did not throw: the error waits for the team it belongs to, and the
        // other PIT season is not touched by it.
        EXPECT_TRUE(builder.build(teams[0]).ok());
        EXPECT_TRUE(builder.build(teams[1]).ok());
    }
}

TEST(SeasonBuilderTest, StintsOverTheColumnFailWithTheirFirstRow) {
    struct Case {
        const char* name;
        const char* games;
        std::size_t stints;
        std::string words;
    };
    // 600 fits three digits by itself, so in the first case only the sum, 1200, is too large. The
    // second adds up to 2999999997, above the signed 32-bit limit of 2147483647, and the message
    // must show it exactly.
    const Case cases[] = {
        {"two_stints", "600", 2, "1200 (2 rows added up)"},
        // Past 32 bits, where a sum held in a Windows long would wrap.
        {"sum_past_32_bits", "999999999", 3, "2999999997 (3 rows added up)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table table = kTwoTeams;
        table.rows[0][8] = c.games; // GS
        // Starts at 1 because the original row is the first stint. The copies land after the PIT
        // rows, at table rows 5 and 6, so the stints are not adjacent, yet the error must name row
        // 2.
        for (std::size_t i = 1; i < c.stints; ++i)
            table.rows.push_back(table.rows[0]);
        // Filled by position: year first, then team.
        const BuiltTeam team = test::builderOf({table}, {1927, "NYA"}).buildOne();
        EXPECT_FALSE(team.ok());
        EXPECT_TRUE(test::hasFinding(team, Kind::Error, "Pitching.csv", 2, "GS", c.words))
            << test::allFindings(team);
    }
}

// The bytes used here are valid UTF-8; what fails is that the characters have no place in
// Windows-1252, unlike the ñ of Peña, which is converted.
TEST(SeasonBuilderTest, NamesWithoutWindows1252FormAreErrors) {
    const Table site{"site.csv",
                     {"Name", "AB"},
                     {{"Hideki Matsui", "400"}, {"\xE6\x9D\xBE\xE4\xBA\x95 Hideki", "300"}}};
    const BuiltTeam team = test::builderOf({site}).buildOne();
    EXPECT_FALSE(team.ok());
    EXPECT_TRUE(test::hasFinding(team, Kind::Error, "site.csv", 3, "Name", "Windows-1252"))
        << test::allFindings(team);

    // Column 3 of the people table is nameLast. The error must point to the table the name came
    // from, not to the pitching row that uses it.
    Table people = kPeople;
    people.rows[0][3] = "Ho\xCE\xA9t"; // a Greek capital omega
    const BuiltTeam fromPeople = test::builderOf({kPitching, people}).buildOne();
    EXPECT_TRUE(
        test::hasFinding(fromPeople, Kind::Error, "People.csv", 2, "nameLast", "Windows-1252"))
        << test::allFindings(fromPeople);
}

// Table bytes that would act on a terminal or are no characters reach no
// message raw, wherever a message names them: quoted values, the headers,
// the IDs and the team a message names bare.
TEST(SeasonBuilderTest, InputInMessagesIsEscaped) {
    const std::string esc = "\x1B]0;PWNED\x07";
    // Puts awkward bytes in an ID, a batting hand, a year, a count and a column name. Some
    // literals are split in two because a hex escape swallows every hex digit after it: \x07
    // directly followed by 27 would be read as one number.
    const Table batting{"b.csv",
                        {"playerID", "yearID", "teamID", "AB", "bats", "x" + esc},
                        {{"id" + esc, "1927", "NYA", "10", "Q\rR", ""},
                         {"ok01",
                          "19\x07"
                          "27",
                          "NYA", "10", "R", ""},
                         {"bad\xF1", "1927", "NYA", "1\xF1", "R", ""},
                         {"ok02", "1927", "NYA",
                          "\xC2\x9B"
                          "31m",
                          "R", ""}}};
    // The column with the odd name is reported in a note about unknown columns, so the notes have
    // to be asked for.
    BuildOptions options;
    options.verbose = true;
    const BuiltTeam team = test::builderOf({batting}, options).buildOne();
    const std::string all = test::allFindings(team);
    for (const char c : all) {
        const auto b = static_cast<unsigned char>(c);
        // A newline passes because allFindings ends each finding with one; otherwise only
        // printable ASCII is accepted.
        EXPECT_TRUE(b == '\n' || (b >= 0x20 && b < 0x7F)) << "byte " << int{b} << " in\n" << all;
    }
    // Clean output could also come from dropping the values, so this checks that they appear as
    // hex: 0x69 0x64 0x1B is "id" and the escape byte, 0x78 0x1B the start of the odd column name.
    for (const char* words : {"byte 0x69 0x64 0x1B", "byte 0x51 0x0D 0x52", "byte 0x31 0x39 0x07",
                              "byte 0x31 0xF1", "byte 0xC2 0x9B", "byte 0x78 0x1B"})
        EXPECT_NE(all.find(words), std::string::npos) << words << " in\n" << all;
}

TEST(SeasonBuilderTest, TablesOfNoKnownShapeAreRefused) {
    // One builder serves the three calls: a refused table needs no endTable and must not stop the
    // next one from being opened.
    SeasonBuilder builder({});
    EXPECT_THROW(builder.beginTable("odd.csv", {"playerID", "color", "size"}),
                 std::invalid_argument);
    // The reverse of the table above: statistics are there, but neither an ID nor a name says
    // whose they are.
    EXPECT_THROW(builder.beginTable("nameless.csv", {"yearID", "AB", "H"}), std::invalid_argument);
    // Header names are matched without case, past a byte order mark.
    EXPECT_NO_THROW(builder.beginTable("lower.csv", {"\xEF\xBB\xBFname", "ab", "hr"}));
}

} // namespace
} // namespace zub
