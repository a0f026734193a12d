// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A statistics table loaded in the window: its teams listed from one read,
// the chosen one built with the statistics tables beside it, and the box's
// text that says so.
#include "StatsTableLoad.h"

#include "FindingError.h"
#include "TableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zub {
namespace {

using StatsTableLoadTest = TableFolder;

const char kBatting[] = "playerID,yearID,stint,teamID,lgID,G,AB,H\n"
                        "sandbry01,1984,1,CHN,NL,156,636,200\n"
                        "durhale01,1984,1,CHN,NL,137,473,132\n"
                        "gwynnto01,1984,1,SDN,NL,158,606,213\n"
                        "sandbry01,1983,1,CHN,NL,158,633,165\n";
const char kPitching[] = "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,ER\n"
                         "sutclri01,1984,2,CHN,NL,16,1,20,20,0,450,45\n"
                         "showser01,1984,1,SDN,NL,9,6,62,0,0,436,30\n";
const char kPeople[] = "playerID,nameFirst,nameLast,bats,throws\n"
                       "sandbry01,Ryne,Sandberg,R,R\n"
                       "durhale01,Leon,Durham,L,L\n"
                       "sutclri01,Rick,Sutcliffe,R,R\n";

std::vector<std::string> texts(const StatsTableLoad& load) {
    std::vector<std::string> out;
    for (const TeamChoiceLine& line : load.teams())
        out.push_back(line.text);
    return out;
}

TEST_F(StatsTableLoadTest, TheTeamsOfTheLoadedTableNamedByTheTeamsTableBeside) {
    const std::string batting = write("Batting.csv", kBatting);
    // A statistics table beside it adds no team to the list.
    write("Pitching.csv", "playerID,yearID,teamID,lgID,W,IPouts\nx,2011,NYA,AL,1,3\n");
    write("Teams.csv", "yearID,lgID,teamID,franchID,divID,name\n"
                       "1984,NL,CHN,CHC,E,Chicago Cubs\n"
                       "2011,AL,NYA,NYY,E,New York Yankees\n");
    EXPECT_EQ(texts(StatsTableLoad(batting)),
              (std::vector<std::string>{"1984  CHN  Chicago Cubs  NL East", "1984  SDN  NL",
                                        "1983  CHN  NL"}));
    // A fielding table names no team of its own: the tables beside it do.
    const std::string fielding = write("Fielding.csv", "playerID,yearID,stint,teamID,lgID,POS,G,E\n"
                                                       "sandbry01,1984,1,CHN,NL,2B,156,6\n");
    EXPECT_EQ(texts(StatsTableLoad(fielding)),
              (std::vector<std::string>{"2011  NYA  New York Yankees  AL East",
                                        "1984  CHN  Chicago Cubs  NL East", "1984  SDN  NL",
                                        "1983  CHN  NL"}));
}

// The list passes over the rows of a team it knows whole; what a row adds
// until then (a player, the league, a division) still counts.
TEST_F(StatsTableLoadTest, TheListTakesEachTeamFromTheRowsThatNameItWhole) {
    const std::string batting = write("Batting.csv", "playerID,yearID,teamID,lgID,divID,AB\n"
                                                     ",1984,CHN,NL,E,1\n"
                                                     "p1,1984,CHN,,E,10\n"
                                                     "p2,1984,CHN,NL,,5\n"
                                                     "p3,1984,CHN,NL,E,5\n"
                                                     "p4,1984,CHN,AL,W,5\n"
                                                     "p5,19x4,NYN,NL,E,5\n"
                                                     ",1985,NYN,NL,E,5\n"
                                                     "p6,1985,\"NYN\",NL,E,5\n"
                                                     "p7, 1985 ,NYN ,AL,W,5\n");
    EXPECT_EQ(texts(StatsTableLoad(batting)),
              (std::vector<std::string>{"1985  NYN  NL East", "1984  CHN  NL East"}));
}

TEST_F(StatsTableLoadTest, TheBuildTakesTheStatisticsTablesBesideTheLoadedOne) {
    const std::string batting = write("Batting.csv", kBatting);
    const std::string pitching = write("Pitching.csv", kPitching);
    const std::string people = write("People.csv", kPeople);
    // Left out: no statistics table, no CSV from its first row, no spreadsheet.
    write("colors.csv", "playerID,color\nsandbry01,blue\n");
    write("broken.csv", "\"open\n");
    write("Batting.txt", kBatting);
    const StatsTableLoad load(batting);
    const LoadedTeam loaded = load.build(load.teams().front().key);

    EXPECT_EQ(loaded.tables, (std::vector<std::string>{people, batting, pitching}));
    const std::vector<std::string>& lines = loaded.team.lines;
    ASSERT_EQ(lines.size(), 37u);
    // Names and bats from the people table, the 1984 rows of CHN alone.
    EXPECT_EQ(lines[1].substr(0, 30), "01       Sandberg, R       636");
    EXPECT_EQ(lines[2].substr(0, 20), "02       Durham, L  ");
    EXPECT_EQ(lines[11].substr(0, 20), "10       Sutcliffe, ");
    EXPECT_EQ(loadedTeamReport(loaded), "Built 1984  CHN  NL from People.csv, Batting.csv and "
                                        "Pitching.csv in " +
                                            (dir / "").string() + ".");
}

TEST_F(StatsTableLoadTest, TheBoxListsTheWarningsAfterWhatWasBuilt) {
    // Each row of a year that is none is skipped with a warning; the IDs
    // standing in for names are one more.
    std::string many = "playerID,yearID,teamID,AB\np1,1984,CHN,10\n";
    for (int i = 0; i < 22; ++i)
        many += "p" + std::to_string(100 + i) + ",19x4,CHN,1\n";
    many += "q1,1984,NYN,5\n";
    const std::string table = write("many.csv", many);
    const StatsTableLoad load(table);
    const std::string report = loadedTeamReport(load.build(load.teams().front().key));
    SCOPED_TRACE(report);
    const std::string head = "Built 1984  CHN from many.csv in " + (dir / "").string() + ".\n\n";
    ASSERT_EQ(report.rfind(head, 0), 0u);
    const std::string warnings = report.substr(head.size());
    EXPECT_EQ(warnings.rfind("23 warnings:\n" + table + ":3: warning: yearID: row skipped", 0), 0u);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 21);
    EXPECT_TRUE(warnings.ends_with("\n... and 3 more"));
}

TEST_F(StatsTableLoadTest, WhatGivesNoRosterIsAFindingOfItsFile) {
    const struct {
        const char* name;
        std::string loaded;
        std::string beside; // Other.csv, beside the loaded table
        std::string what;   // after the file's name
    } cases[] = {
        {"NoStatisticsTable", "playerID,color\nx,red\n", "",
         "Load.csv: error: not a statistics table"},
        {"NoRows", "playerID,yearID,teamID,AB\n", "",
         "Load.csv: error: the tables hold no players"},
        {"PeopleOnly", kPeople, "", "Load.csv: error: the tables hold no players"},
        {"TableBesideBrokenPastItsHeader", kBatting, "playerID,yearID,teamID,AB\n\"x,1\n",
         "Other.csv:2:1: error: a quoted field is not closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string loaded = write("Load.csv", c.loaded);
        std::filesystem::remove(dir / "Other.csv");
        if (!c.beside.empty())
            write("Other.csv", c.beside);
        try {
            const StatsTableLoad load(loaded);
            load.build(load.teams().front().key);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()).rfind((dir / c.what).string(), 0), 0u)
                << error.what();
        }
    }
}

} // namespace
} // namespace zub
