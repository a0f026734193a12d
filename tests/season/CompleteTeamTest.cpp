// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Teams completed from the databank's fielding, appearances and teams
// tables: positions, the starting nine, errors and the header.
#include "FieldPositions.h"
#include "SeasonBuilder.h"
#include "SeasonFixtures.h"
#include "StatsColumns.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace zub {
namespace {

using test::appearancesRow;
using test::battingRow;
using test::fieldingRow;
using test::pitchingRow;
using test::readSlot;
using test::rightAligned;
using test::Table;

// 2011 Boston of the AL East: a starter at each place, a designated hitter,
// a left fielder traded away and back (two stints with the team, one with
// another), a two-way player who batted in more than twice the games he
// pitched, a bench infielder.
// Batting: G, AB, H, 2B, 3B, HR, RBI, SB, CS, BB, SO.
const Table kBatting{
    "Batting.csv",
    test::kBattingHeader,
    {
        battingRow("catch01", "2011", "BOS", "AL",
                   {"120", "400", "100", "20", "0", "10", "50", "0", "0", "30", "80"}),
        battingRow("first01", "2011", "BOS", "AL",
                   {"150", "550", "160", "30", "1", "30", "100", "1", "0", "70", "100"}),
        battingRow("second01", "2011", "BOS", "AL",
                   {"160", "600", "190", "40", "3", "15", "70", "30", "5", "60", "70"}),
        battingRow("third01", "2011", "BOS", "AL",
                   {"140", "500", "140", "30", "2", "25", "90", "2", "1", "40", "90"}),
        battingRow("short01", "2011", "BOS", "AL",
                   {"150", "520", "140", "25", "4", "8", "60", "10", "4", "30", "60"}),
        battingRow("trade01", "2011", "BOS", "AL",
                   {"60", "200", "50", "10", "1", "5", "20", "5", "1", "15", "40"}),
        battingRow("trade01", "2011", "NYA", "AL",
                   {"30", "100", "20", "5", "0", "1", "10", "1", "1", "5", "20"}),
        battingRow("trade01", "2011", "BOS", "AL",
                   {"50", "150", "40", "8", "1", "4", "15", "4", "1", "10", "30"}),
        battingRow("center01", "2011", "BOS", "AL",
                   {"150", "450", "120", "25", "5", "12", "55", "20", "6", "35", "90"}),
        battingRow("right01", "2011", "BOS", "AL",
                   {"150", "470", "130", "28", "2", "20", "75", "3", "2", "50", "95"}),
        battingRow("dh01", "2011", "BOS", "AL",
                   {"145", "560", "165", "40", "1", "35", "120", "0", "0", "80", "100"}),
        battingRow("twoway01", "2011", "BOS", "AL",
                   {"60", "100", "25", "5", "0", "3", "12", "0", "0", "8", "30"}),
        battingRow("bench01", "2011", "BOS", "AL",
                   {"70", "150", "40", "6", "1", "2", "15", "2", "1", "10", "25"}),
    }};
// W L G GS SV IPouts H ER HR BB SO ERA
const Table kPitching{
    "Pitching.csv",
    test::kPitchingHeader,
    {pitchingRow("ace01", "2011", "BOS", "AL",
                 {"15", "8", "32", "32", "0", "600", "180", "70", "20", "50", "180", "3.15"}),
     pitchingRow("twoway01", "2011", "BOS", "AL",
                 {"2", "2", "20", "0", "1", "90", "30", "12", "3", "10", "25", "3.60"})}};
// Games at P, C, 1B, 2B, 3B, SS, LF, CF, RF, DH.
const Table kAppearances{
    "Appearances.csv",
    test::kAppearancesHeader,
    {
        appearancesRow("catch01", "BOS", {"0", "120", "0", "0", "0", "0", "0", "0", "0", "0"}),
        appearancesRow("first01", "BOS", {"0", "0", "150", "0", "0", "0", "0", "0", "0", "0"}),
        appearancesRow("second01", "BOS", {"0", "0", "0", "155", "0", "5", "0", "0", "0", "0"}),
        appearancesRow("third01", "BOS", {"0", "0", "0", "0", "140", "0", "0", "0", "0", "0"}),
        appearancesRow("short01", "BOS", {"0", "0", "0", "0", "0", "150", "0", "0", "0", "0"}),
        appearancesRow("trade01", "BOS", {"0", "0", "0", "0", "0", "0", "60", "0", "0", "0"}),
        appearancesRow("trade01", "NYA", {"0", "0", "0", "0", "0", "0", "0", "0", "30", "0"}),
        appearancesRow("trade01", "BOS", {"0", "0", "0", "0", "0", "0", "50", "0", "0", "0"}),
        appearancesRow("center01", "BOS", {"0", "0", "0", "0", "0", "0", "0", "150", "0", "0"}),
        appearancesRow("right01", "BOS", {"0", "0", "10", "0", "0", "0", "0", "0", "140", "0"}),
        appearancesRow("dh01", "BOS", {"0", "0", "5", "0", "0", "0", "0", "0", "0", "140"}),
        appearancesRow("twoway01", "BOS", {"20", "0", "0", "0", "0", "0", "0", "0", "30", "10"}),
        appearancesRow("bench01", "BOS", {"0", "0", "0", "40", "30", "0", "0", "0", "0", "0"}),
    }};
const Table kFielding{"Fielding.csv",
                      test::kFieldingHeader,
                      {
                          fieldingRow("catch01", "BOS", "C", "120", "5"),
                          fieldingRow("second01", "BOS", "2B", "155", "4"),
                          fieldingRow("second01", "BOS", "SS", "5", "1"),
                          fieldingRow("trade01", "BOS", "OF", "60", "2"),
                          fieldingRow("trade01", "NYA", "OF", "30", "7", "2"),
                          fieldingRow("trade01", "BOS", "OF", "50", "1", "3"),
                          fieldingRow("dh01", "BOS", "1B", "5", "0"),
                          fieldingRow("twoway01", "BOS", "P", "20", "1"),
                      }};
const Table kTeams{
    "Teams.csv",
    test::kTeamsHeader,
    {{"2011", "AL", "BOS", "BOS", "E", "3", "162", "90", "72", "5500", "4300", "Boston Red Sox"},
     {"2011", "AL", "NYA", "NYY", "E", "1", "162", "97", "65", "5500", "4300",
      "New York Yankees"}}};

struct Starter {
    const char* name;
    const char* pos;
};

TEST(CompleteTeamTest, TheTablesGiveTheNineTheirPlacesOrderAndErrors) {
    // Any order of the tables gives the same team.
    for (const bool statsFirst : {true, false}) {
        SCOPED_TRACE(statsFirst ? "statistics first" : "statistics last");
        const SeasonBuilder builder =
            statsFirst ? test::builderOf({kBatting, kPitching, kAppearances, kFielding, kTeams})
                       : test::builderOf({kTeams, kFielding, kAppearances, kPitching, kBatting});
        const std::vector<TeamKey> keys = builder.teams();
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].name, "Boston Red Sox");
        EXPECT_EQ(keys[0].division, "E");
        const BuiltTeam team = builder.build(keys[0]);
        ASSERT_TRUE(team.ok()) << test::allFindings(team);

        // The most runs batted in third to fifth, the most on base and
        // stealing first, the most at-bats second, the rest by at-bats.
        const Starter nine[] = {{"second01", " 4"}, {"short01", " 6"}, {"first01", " 3"},
                                {"dh01", " 3"},     {"third01", " 5"}, {"right01", " 9"},
                                {"center01", " 8"}, {"catch01", " 2"}, {"trade01", " 7"}};
        for (int slot = 1; slot <= 9; ++slot) {
            const auto line = readSlot(team, slot);
            EXPECT_EQ(line.at("Name").substr(0, line.at("Name").find(' ')), nine[slot - 1].name)
                << slot;
            // The designated hitter's Pos is where he fielded most.
            EXPECT_EQ(line.at("Pos"), nine[slot - 1].pos) << slot;
        }
        const auto dh = readSlot(team, 4);
        EXPECT_EQ(team.lines[4].substr(75, 11), "140-D   5-3");
        // Errors at every position he played; the traded man's with this
        // team only, both stints.
        EXPECT_EQ(readSlot(team, 1).at("DEF"), rightAligned("DEF", false, "5"));
        EXPECT_EQ(readSlot(team, 9).at("DEF"), rightAligned("DEF", false, "3"));
        EXPECT_EQ(team.lines[9].substr(75, 11), "110-7      ");
        EXPECT_EQ(dh.at("DEF"), rightAligned("DEF", false, "0"));

        // The bench by at-bats: the two-way player stays a batter, his
        // positions most games first, the pitcher among them.
        EXPECT_EQ(readSlot(team, 24).at("Name").substr(0, 7), "bench01");
        const std::string twoWay = team.lines[27];
        EXPECT_EQ(twoWay.substr(0, 2), "25");
        EXPECT_EQ(twoWay.substr(6, 2), " 9");
        EXPECT_EQ(twoWay.substr(75, 23), " 30-9  20-1  10-D      ");
        EXPECT_EQ(twoWay.substr(61, 3), "  1");
        EXPECT_EQ(readSlot(team, 10).at("Pos"), " 1");

        // Both batter headers carry ERR over the errors.
        EXPECT_EQ(team.lines[0].substr(61, 3), "ERR");
        EXPECT_EQ(team.lines[25].substr(0, 6), "*Bench");
        EXPECT_EQ(team.lines[25].substr(61, 3), "ERR");
        const test::Header header = test::readHeader(team);
        EXPECT_EQ(header.league, "A");
        EXPECT_EQ(header.division, "E");
        EXPECT_EQ(header.team, "RED SOX     ");
    }
}

// A team of the fielding table alone: the outfield as one position, and
// no catcher.
TEST(CompleteTeamTest, NoCatcherIsFilledFromTheRestAndSaid) {
    std::vector<std::vector<std::string>> batting;
    std::vector<std::vector<std::string>> fielding;
    const struct {
        const char* id;
        const char* pos;
        const char* games;
        const char* atBats;
    } players[] = {
        {"of01", "OF", "150", "600"}, {"of02", "OF", "140", "500"},  {"of03", "OF", "130", "450"},
        {"b101", "1B", "150", "550"}, {"b201", "2B", "150", "540"},  {"b301", "3B", "150", "530"},
        {"ss01", "SS", "150", "520"}, {"util01", "2B", "20", "300"}, {"util02", "3B", "10", "200"}};
    for (const auto& p : players) {
        batting.push_back(
            battingRow(p.id, "2011", "NYA", "AL",
                       {p.games, p.atBats, "100", "0", "0", "0", "10", "0", "0", "10", "10"}));
        fielding.push_back(fieldingRow(p.id, "NYA", p.pos, p.games, "1"));
    }
    const SeasonBuilder builder =
        test::builderOf({{"Batting.csv", test::kBattingHeader, batting},
                         {"Fielding.csv", test::kFieldingHeader, fielding}});
    const BuiltTeam team = builder.buildOne();
    ASSERT_TRUE(team.ok()) << test::allFindings(team);
    EXPECT_TRUE(test::hasFinding(team, Severity::Warning, "", 0, "", "no catcher in the tables"));
    std::set<std::string> places;
    std::string catcher;
    for (int slot = 1; slot <= 9; ++slot) {
        const auto line = readSlot(team, slot);
        places.insert(line.at("Pos"));
        if (line.at("Pos") == " 2")
            catcher = line.at("Name");
        if (line.at("Name").substr(0, 2) == "of") {
            EXPECT_EQ(team.lines[static_cast<std::size_t>(slot)].substr(78, 2), "-8")
                << "OF is written as 8";
        }
    }
    // The remaining batter with the most at-bats catches, with a warning.
    EXPECT_EQ(catcher.substr(0, 6), "util01");
    EXPECT_EQ(places, (std::set<std::string>{" 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}));
    EXPECT_EQ(team.lines[0].substr(61, 3), "ERR");
}

TEST(CompleteTeamTest, BattingAndPitchingAloneLeavePositionsBlank) {
    const BuiltTeam team =
        test::builderOf({kBatting, kPitching, kTeams}).build(TeamKey{2011, "BOS", "AL", "E", ""});
    ASSERT_TRUE(team.ok()) << test::allFindings(team);
    EXPECT_EQ(readSlot(team, 1).at("Pos"), "  ");
    EXPECT_EQ(team.lines[1].substr(75, 5), "     ");
    EXPECT_EQ(readSlot(team, 10).at("Pos"), "  ");
    EXPECT_EQ(team.lines[0].substr(61, 3), "DEF");
    // The teams table still names the team.
    EXPECT_EQ(test::readHeader(team).team, "RED SOX     ");
}

// A people table of another edition's IDs: said once, about the table, and
// not again for every team or player.
TEST(CompleteTeamTest, APeopleTableThatKnowsNoneIsSaidOnce) {
    const Table otherIds{
        "People.csv", test::kPeopleHeader, {{"zzz01", "1980", "Other", "Man", "R", "R"}}};
    for (const bool peopleFirst : {true, false}) {
        SCOPED_TRACE(peopleFirst ? "people first" : "people last");
        const SeasonBuilder builder = peopleFirst ? test::builderOf({otherIds, kBatting})
                                                  : test::builderOf({kBatting, otherIds});
        const BuiltTeam team = builder.build(builder.teams()[0]);
        ASSERT_TRUE(team.ok()) << test::allFindings(team);
        std::size_t said = 0;
        for (const Finding& f : team.findings)
            said += f.message.find("stand in") != std::string::npos ? 1 : 0;
        EXPECT_EQ(said, 1u) << test::allFindings(team);
        EXPECT_TRUE(test::hasFinding(team, Severity::Warning,
                                     peopleFirst ? "Batting.csv" : "People.csv", 0, "",
                                     "none of its player IDs"));
        EXPECT_EQ(readSlot(team, 1).at("Name").substr(0, 8), "second01");
    }
}

TEST(CompleteTeamTest, TablesAreKnownByTheirHeaders) {
    const struct {
        const char* name;
        std::vector<std::string> header;
        TableKind kind;
    } cases[] = {
        {"Batting", test::kBattingHeader, TableKind::Batting},
        {"Pitching", test::kPitchingHeader, TableKind::Pitching},
        {"Fielding", test::kFieldingHeader, TableKind::Fielding},
        {"FieldingOfAnOlderEdition",
         {"playerID", "yearID", "teamID", "POS", "G", "E"},
         TableKind::Fielding},
        {"Appearances", test::kAppearancesHeader, TableKind::Appearances},
        // The teams table has AB and IPouts of its own.
        {"Teams", test::kTeamsHeader, TableKind::Teams},
        {"People", test::kPeopleHeader, TableKind::People},
        {"SiteBattingWithPos", {"Name", "Team", "Pos", "AB", "H"}, TableKind::Batting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapStatsColumns(c.header).kind, c.kind);
    }
    try {
        mapStatsColumns({"playerID", "yearID", "color"});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(
            std::string(error.what()).rfind("not a statistics table: its header has none of", 0),
            0u);
    }
}

TEST(CompleteTeamTest, DesignatedHitterSeasons) {
    const struct {
        int year;
        const char* league;
        bool used;
    } cases[] = {{1972, "AL", false}, {1973, "AL", true},  {2011, "al", true},
                 {2011, "NL", false}, {2020, "NL", true},  {2021, "NL", false},
                 {2022, "NL", true},  {1927, "AL", false}, {2011, "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(usedDesignatedHitter(c.year, c.league), c.used) << c.year << " " << c.league;
    EXPECT_FALSE(usedDesignatedHitter(std::nullopt, "AL"));
}

} // namespace
} // namespace zub
