// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team given a file that its command would destroy or misread: an output
// that is one of its inputs, a spreadsheet where a team file belongs. Each
// is refused in one line, and no file changes.
#include "TeamTool.h"

#include "FileBytes.h"
#include "TeamToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zub {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

using test::Outcome;
using test::run;

const char kBatting[] = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO\n"
                        "ruthba01,1927,1,NYA,AL,151,540,158,192,29,8,60,165,7,6,137,89\n";
const char kPitching[] = "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,H,ER,HR,BB,SO,ERA\n"
                         "hoytwa01,1927,1,NYA,AL,22,7,36,32,1,768,242,75,10,54,86,2.63\n";
const char kPeople[] = "playerID,nameFirst,nameLast,bats,throws\n"
                       "ruthba01,Babe,Ruth,L,L\nhoytwa01,Waite,Hoyt,R,R\n";

// A folder of inputs: a team file and its spreadsheet (also under a name
// that does not say so), a statistics table, a season's tables, and other
// names of the team file.
class WrongFile : public ::testing::Test {
protected:
    WrongFile()
        : dir(fs::temp_directory_path() /
              ("zub-team-wrong-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir / "season");
        fs::copy_file(std::string(ZUB_TEST_DATA_DIR) + "/teamfile_sample.dat", dir / "t.dat");
        EXPECT_EQ(run({"export", at("t.dat"), "-o", at("t.csv")}).status, 0);
        fs::copy_file(dir / "t.csv", dir / "t.txt");
        // Windows makes links only with a privilege, and Wine none at all.
        std::error_code refused;
        fs::create_symlink(dir / "t.dat", dir / "link.dat", refused);
        links = !refused && fs::is_symlink(dir / "link.dat");
        fs::create_hard_link(dir / "t.dat", dir / "hard.dat", refused);
        links = links && !refused;
        writeBytes(dir / "Batting.csv", kBatting);
        writeBytes(dir / "Pitching.csv", kPitching);
        writeBytes(dir / "People.csv", kPeople);
        // A batting table where the season's build writes a team's file.
        writeBytes(dir / "season" / "1927NYA.dat", kBatting);
    }
    ~WrongFile() override { fs::remove_all(dir); }

    std::string at(const std::string& name) const { return (dir / name).string(); }

    // Every file's bytes, by name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file())
                all[fs::relative(entry.path(), dir).string()] = readBytes(entry.path());
        return all;
    }

    fs::path dir;
    bool links = false; // link.dat and hard.dat are other names of t.dat
};

TEST_F(WrongFile, AnOutputThatIsAnInputIsRefusedByAnyName) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string output, input; // as the line names them
    } cases[] = {
        {"ExportOntoItsTeamFile",
         {"export", at("t.dat"), "-o", at("t.dat")},
         at("t.dat"),
         at("t.dat")},
        {"ExportThroughASymbolicLink",
         {"export", at("t.dat"), "-o", at("link.dat")},
         at("link.dat"),
         at("t.dat")},
        {"ExportOntoASecondName",
         {"export", at("link.dat"), "-o", at("hard.dat")},
         at("hard.dat"),
         at("link.dat")},
        {"ExportOntoAnotherSpelling",
         {"export", at("t.dat"), "-o", (dir / "season" / ".." / "t.dat").string()},
         (dir / "season" / ".." / "t.dat").string(),
         at("t.dat")},
        {"ImportOntoItsTable",
         {"import", at("t.csv"), "-o", at("t.csv")},
         at("t.csv"),
         at("t.csv")},
        {"BuildOntoATable",
         {"build", at("Batting.csv"), at("Pitching.csv"), "-o", at("Pitching.csv")},
         at("Pitching.csv"),
         at("Pitching.csv")},
        {"BuildOntoThePeopleTable",
         {"build", at("Batting.csv"), "--people", at("People.csv"), "-o", at("People.csv")},
         at("People.csv"),
         at("People.csv")},
        // The name of a team's file is known once its team is.
        {"BuildASeasonOverItsTable",
         {"build", at("season/1927NYA.dat"), "--year", "1927", "-o", at("season") + "/"},
         at("season/1927NYA.dat"),
         at("season/1927NYA.dat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool byLink = c.output.ends_with("link.dat") || c.output.ends_with("hard.dat");
        if (byLink && !links)
            continue;
        const auto before = files();
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "zub-team: " + c.output + ": the output file is the input file " +
                             c.input + "\n");
        EXPECT_EQ(files(), before);
    }
}

TEST_F(WrongFile, ASpreadsheetWhereATeamFileBelongsNamesTheCommandThatReadsIt) {
    const auto teamTable = [](const std::string& file) {
        return "zub-team: " + file + ": a spreadsheet, not a team file: zub-team import " + file +
               " -o TEAM.dat reads it\n";
    };
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {"ExportOfATeamTable", {"export", at("t.csv")}, teamTable(at("t.csv"))},
        {"ExportOfATeamTableIntoAFile",
         {"export", at("t.csv"), "-o", at("new.csv")},
         teamTable(at("t.csv"))},
        {"CheckOfATeamTable", {"check", at("t.csv")}, teamTable(at("t.csv"))},
        // Told by its header row.
        {"CheckOfATeamTableNamedOtherwise", {"check", at("t.txt")}, teamTable(at("t.txt"))},
        {"CheckOfAStatisticsTable",
         {"check", at("Batting.csv")},
         "zub-team: " + at("Batting.csv") + ": a table, not a team file: zub-team build " +
             at("Batting.csv") + " -o TEAM.dat reads a statistics table\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = files();
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(files(), before);
    }

    // The team files after it are checked all the same.
    std::string shifted = readBytes(dir / "t.dat");
    shifted.replace(shifted.find("\r\n02") + 2, 2, "07"); // slot 02 numbered 07
    writeBytes(dir / "shifted.dat", shifted);
    const Outcome among = run({"check", at("t.csv"), at("shifted.dat")});
    EXPECT_EQ(among.status, 1);
    EXPECT_EQ(among.err.rfind(teamTable(at("t.csv")), 0), 0u) << among.err;
    EXPECT_NE(among.err.find(at("shifted.dat") + ":3:1: error: "), std::string::npos) << among.err;
}

} // namespace
} // namespace zub
