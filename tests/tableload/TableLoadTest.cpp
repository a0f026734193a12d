// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The editor's Load of a spreadsheet: the first row tells a team's table
// from a statistics table, and what keeps a table from giving a roster is a
// finding, with the teams to choose from when it holds several.
#include "TableLoad.h"

#include "CsvError.h"
#include "ReadTeamFile.h"
#include "TableFolder.h"
#include "TeamCsv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zub {
namespace {

using TableLoad = TableFolder;

const std::string kSample = std::string(ZUB_TEST_DATA_DIR) + "/teamfile_sample.dat";

// Round trip of a team's table: the sample's lines are written as CSV and loaded through the same
// entry point as a statistics table. Each line must come back unchanged, so a column lost or
// reformatted on either side shows up under its line number.
TEST_F(TableLoad, ATeamsTableGivesItsLinesBack) {
    const LineStore team = readTeamFile(kSample);
    const std::string table = (dir / "team.csv").string();
    writeTeamCsvFile(table, team);
    const LineStore back = rosterFromTableFile(table);
    // Fatal on purpose: the loop indexes both stores by the size of one, so it must not run when
    // the sizes differ.
    ASSERT_EQ(back.size(), team.size());
    for (std::size_t i = 0; i < team.size(); ++i)
        EXPECT_EQ(back[i], team[i]) << "line " << i + 1;
}

// One season and one team leave nothing to choose, so the lines come back directly instead of a
// TeamChoiceError.
TEST_F(TableLoad, AStatisticsTableOfOneTeamIsBuilt) {
    const LineStore lines = rosterFromTableFile(
        write("cubs.csv", "Season,Name,Team,AB\n1984,Ryne Sandberg,Cubs,636\n"));
    // 37 lines are a whole team: its header, 9 batters, the *Pitchers header, 14 pitchers, the
    // *Bench header and 11 bench players. Unused slots are present too, although the table names
    // one player.
    ASSERT_EQ(lines.size(), 37u);
    // The name is turned round to surname and initial and starts in column 10; AB ends in column
    // 30, so 636 fills columns 28-30.
    EXPECT_EQ(lines[1].substr(0, 30), "01       Sandberg, R       636");
}

TEST_F(TableLoad, ATableOfSeveralTeamsSaysWhichToChooseFrom) {
    const std::string file =
        write("two.csv", "Season,Name,Team,AB\n1984,A B,Cubs,10\n1985,C D,Mets,20\n");
    try {
        rosterFromTableFile(file);
        ADD_FAILURE() << "no error";
    } catch (const TeamChoiceError& error) {
        EXPECT_EQ(std::string(error.what()),
                  file + ": error: the tables hold 2 teams of 2 years (1984 Cubs, 1985 Mets); "
                         "choose one");
        // Stops the test before teams[1] is read from a shorter list.
        ASSERT_EQ(error.choice().teams.size(), 2u);
        EXPECT_EQ(error.choice().teams[1].team, "Mets");
        EXPECT_EQ(error.choice().years, 2u);
    }
}

TEST_F(TableLoad, ATableThatGivesNoRosterIsAFindingOfIt) {
    std::string badTeam;
    {
        const std::string table = (dir / "team.csv").string();
        writeTeamCsvFile(table, readTeamFile(kSample));
        std::ifstream in(table, std::ios::binary);
        badTeam.assign(std::istreambuf_iterator<char>(in), {});
        // Only the first ",412," is changed, and it has to be the AB of row 3, which the case
        // below expects. The sample must keep such a value: without one, find gives npos and
        // replace throws.
        badTeam.replace(badTeam.find(",412,"), 5, ",4x2,");
    }
    const struct {
        const char* name;
        std::string bytes;
        std::string what; // after the file's name
        // Row of the finding, counted from 1 with the header as row 1; 0 when the finding is about
        // the table as a whole.
        std::size_t row;
    } cases[] = {
        {"TeamTableWithABadValue", badTeam, ":3:5: error: AB '4x2' holds", 3},
        {"NoKnownShape", "playerID,color\nx,red\n",
         ": error: not a statistics table: its header has none of", 0},
        {"NoPlayers", "Season,Name,Team,AB\n", ": error: the tables hold no players", 0},
        {"Empty", "", ": error: the tables hold no players", 0},
        {"NotCsv", "Name,AB\n\"open,1\n", ":2:1: error: a quoted field is not closed", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = write(std::string(c.name) + ".csv", c.bytes);
        try {
            rosterFromTableFile(file);
            ADD_FAILURE() << "no error";
        } catch (const TeamChoiceError& error) {
            // Handlers are tried in order, so this one stands first to make an offer of teams a
            // failure, whatever its relation to FindingError.
            ADD_FAILURE() << error.what();
        } catch (const FindingError& error) {
            // rfind from position 0 can match only at the start, so this asks whether the message
            // begins with the path and the expected text.
            EXPECT_EQ(std::string(error.what()).rfind(file + c.what, 0), 0u) << error.what();
            EXPECT_EQ(error.finding().line, c.row);
            EXPECT_TRUE(error.finding().isError());
        }
    }
}

} // namespace
} // namespace zub
