// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Tables read on threads of their own and added in their order: the build
// is the one a read of one table after another makes.
#include "SeasonTables.h"
#include "CsvReader.h"
#include "ErrorOf.h"
#include "Errors.h"
#include "Finding.h"
#include "FindingError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace zub {
namespace {

// Writes CSV tables into a temporary folder and checks that readSeasonTables gives what one
// builder gives when it is fed the same tables in turn. The fixture makes tables whose player ids
// match each other; readInTurn is the yardstick, taking the people table first, while
// readSeasonTables gets it as a separate argument. One test compares teams, findings and built
// lines, the other which fault ends the read.
class SeasonTablesTest : public testing::Test {
protected:
    // Tests run in one process share the folder name, so its removal keeps one test's files from
    // the next. remove_all accepts a folder that was never made.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(m_folder);
        const std::string path = (m_folder / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps "\r\n" and "\n" as the tables spell them.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Seasons of teams with a few players each, enough rows for many batches.
    std::string battingTable(int years) {
        // This table ends its rows with CRLF, the other two with LF. With years = 60 it has 60 *
        // 20 * 30 = 36,000 rows, and the ids run from p0 to p599 in every year.
        std::string text = "playerID,yearID,stint,teamID,lgID,G,AB,H,2B,3B,HR\r\n";
        for (int year = 1900; year < 1900 + years; ++year)
            for (int team = 0; team < 20; ++team)
                for (int player = 0; player < 30; ++player)
                    text += "p" + std::to_string(team * 30 + player) + "," + std::to_string(year) +
                            ",1,T" + std::to_string(team) + ",AL," + std::to_string(player + 1) +
                            ",400,120,20,3," + std::to_string(year % 40) + "\r\n";
        return write("Batting.csv", text);
    }
    std::string pitchingTable() {
        std::string text = "playerID,yearID,teamID,W,L,G,GS,SV,IPouts,H,ER,HR,BB,SO\n";
        for (int team = 0; team < 20; ++team)
            for (int player = 0; player < 12; ++player)
                text += "q" + std::to_string(team * 12 + player) + ",1950,T" +
                        std::to_string(team) + ",10,8,30,28,0,600,190,70,15,60,140\n";
        return write("Pitching.csv", text);
    }
    // Covers every id the other tables use: batting ends at 19 * 30 + 29 = p599, pitching at 19 *
    // 12 + 11 = q239. A change to their team or player counts needs the same change here.
    std::string peopleTable() {
        std::string text = "playerID,nameLast,nameFirst,bats,throws\n";
        for (int i = 0; i < 600; ++i)
            text += "p" + std::to_string(i) + ",Last" + std::to_string(i) + ",First,R,R\n";
        for (int i = 0; i < 240; ++i)
            text += "q" + std::to_string(i) + ",Arm" + std::to_string(i) + ",First,L,L\n";
        return write("People.csv", text);
    }

    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     ("zub-season-tables-" + std::to_string(::getpid()));
};

// The tables one after another on this thread, as a caller that reads them
// itself does.
SeasonBuilder readInTurn(const std::vector<std::string>& files, const BuildOptions& options) {
    SeasonBuilder builder(options);
    for (const std::string& file : files) {
        readCsvFile(file, [&](std::size_t row, CsvRow fields) {
            addSeasonRow(builder, file, row, fields);
        });
        // Closes each table, the last one included, before the next begins on the same builder.
        builder.endTable();
    }
    return builder;
}

std::vector<std::string> texts(const std::vector<Finding>& findings) {
    std::vector<std::string> out;
    for (const Finding& finding : findings)
        out.push_back(formatFinding(finding));
    return out;
}

TEST_F(SeasonTablesTest, BuildsWhatTheTablesReadInTurnBuild) {
    const std::string people = peopleTable();
    const std::string batting = battingTable(60);
    const std::string pitching = pitchingTable();
    for (const BuildOptions& options :
         {BuildOptions{1950, {}, true}, BuildOptions{1950, std::string("t3"), false}}) {
        const SeasonBuilder parallel = readSeasonTables({batting, pitching}, people, options);
        const SeasonBuilder inTurn = readInTurn({people, batting, pitching}, options);
        // The loop below walks only the keys of inTurn, so a team found in parallel alone would
        // show up just here.
        ASSERT_EQ(parallel.teams().size(), inTurn.teams().size());
        EXPECT_EQ(texts(parallel.tableFindings()), texts(inTurn.tableFindings()));
        for (const TeamKey& key : inTurn.teams()) {
            const BuiltTeam a = parallel.build(key);
            const BuiltTeam b = inTurn.build(key);
            // Keeps the comparison from passing on two builds that both failed.
            EXPECT_TRUE(b.ok());
            EXPECT_EQ(a.lines, b.lines);
            EXPECT_EQ(texts(a.findings), texts(b.findings));
        }
    }
}

TEST_F(SeasonTablesTest, StopsAtTheFirstFaultInTheTablesOrder) {
    const std::string people = peopleTable();
    const std::string batting = battingTable(40);
    // The quote before the 3 is never closed, so the fault lies in the CSV text itself.
    const std::string broken = write("Broken.csv", "playerID,yearID,teamID,W\nq1,1950,T1,\"3\n");
    const std::string refused = write("Notes.csv", "when,what\n1950,rain\n");
    const std::string missing = (m_folder / "Missing.csv").string();
    const BuildOptions options{1950, {}, false};
    // A later table's fault waits for the tables before it; an earlier one
    // ends the read while later tables are still being read.
    const std::string inTurn = test::errorOf([&] {
        readInTurn({people, batting, broken}, options);
    });
    // errorOf gives "" when nothing is thrown; without this check the next one could pass with no
    // error on either side.
    EXPECT_NE(inTurn, "");
    EXPECT_EQ(test::errorOf([&] { readSeasonTables({batting, broken}, people, options); }), inTurn);
    EXPECT_THROW(readSeasonTables({refused, batting, batting}, people, options), FindingError);
    EXPECT_THROW(readSeasonTables({batting, missing, batting}, people, options), EFOpenError);
}

} // namespace
} // namespace zub
