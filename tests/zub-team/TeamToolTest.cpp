// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team as its users meet it: the command line, the exit statuses, the
// messages, and the files each command writes or leaves alone.
#include "TeamTool.h"

#include "FileBytes.h"
#include "TeamToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zub {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

// Runs the command line tool inside the test process through `run`, which hands back the exit
// status and both output streams as strings, and compares these with expected text and with bytes
// read back from disk. Tests that need files use a fixture with a temporary folder of their own,
// so what they share is the sample team, which they only read, and the constant tables further
// down. Several tests loop over an array of cases, and SCOPED_TRACE puts the case's name into a
// failure. The statuses expected are 0 for success, 1 for findings, differences or a failed
// command, and 2 for wrong use or a diff that could not compare.
const std::string kSample = std::string(ZUB_TEST_DATA_DIR) + "/teamfile_sample.dat";

using test::Outcome;
using test::run;

// GoogleTest builds a new fixture object for each TEST_F, so every test starts with an empty
// folder and may use file names such as kept.dat without regard to the others.
class TeamTool : public ::testing::Test {
protected:
    // The random number in the name keeps test processes that run side by side out of each other's
    // folders.
    TeamTool()
        : dir(fs::temp_directory_path() /
              ("zub-team-test-" + std::to_string(std::random_device{}()))) {
        // Clears whatever an earlier run may have left under the same name. Tests that compare the
        // folder's whole listing depend on it being empty at the start.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Runs after a failed ASSERT too, since that only returns from the test body, so the folder
    // goes away either way.
    ~TeamTool() override { fs::remove_all(dir); }
    // Builds a path as text and creates nothing. A subfolder in the name, as in "old/cubs.dat",
    // must exist before a file is written there, and a trailing slash, where the command line
    // needs one, is added by the caller.
    std::string at(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST(TeamToolCommandLine, AnswersQuestionsOnStandardOutput) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* out; // a piece of what standard output must hold
    } cases[] = {
        {"Version", {"--version"}, "zub-team 1.0.0\n"},
        {"Help", {"--help"}, "build"},
        {"HelpOfACommand", {"build", "--help"}, "--people"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 0) << r.err;
        // Looks for a piece of the output, so the help text may grow without breaking the case.
        // Standard error is compared whole and must be empty.
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

// Wrong use ends with status 2 and nothing on standard output; standard
// error says what was wrong, naming the option or argument at fault, and
// where help is, as GNU tools do.
TEST(TeamToolCommandLine, WrongUseExitsTwoWithUsageNamingTheOption) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // Searched for in the first line of standard error alone, so the help line that follows
        // cannot satisfy it by chance.
        const char* names; // the option, argument or word the message must name
    } cases[] = {
        {"NoArguments", {}, "command"},
        {"UnknownCommand", {"frob", "x.dat"}, "'frob'"},
        {"UnknownOption", {"check", "--frob", "x.dat"}, "--frob"},
        {"CheckWithoutFiles", {"check"}, "FILE"},
        {"DiffOfOneFile", {"diff", "a.dat"}, "FILE"},
        {"ImportWithoutOutput", {"import", "x.csv"}, "--output"},
        {"ExportOfTwoFiles", {"export", "a.dat", "b.dat"}, "TEAM"},
        {"BuildWithoutOutput", {"build", "t.csv"}, "--output"},
        {"YearNotANumber", {"build", "t.csv", "--year", "MCMXXVII", "-o", "x"}, "--year"},
    };
    const std::string help = "Try 'zub-team --help' for more information.\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // `rfind` with position 0 can match only at the very start, which makes this a test for
        // the prefix. The same idiom returns further down.
        EXPECT_EQ(r.err.rfind("zub-team: ", 0), 0u) << r.err;
        const std::string first = r.err.substr(0, r.err.find('\n'));
        EXPECT_NE(first.find(c.names), std::string::npos) << r.err;
        // The line break in front of the help text demands that it stand on a line of its own.
        // With the count of exactly two line breaks below, the output must be one line of message
        // and one line of help, with nothing between or after.
        EXPECT_TRUE(r.err.ends_with("\n" + help)) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
}

// Takes the sample from team file to table and back. The last comparison is byte for byte, so
// spacing and line ends must survive the trip as well as the values.
TEST_F(TeamTool, ExportAndImportGiveBackTheSameBytes) {
    const Outcome toFile = run({"export", kSample, "-o", at("team.csv")});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    const Outcome toOutput = run({"export", kSample});
    EXPECT_EQ(toOutput.status, 0) << toOutput.err;
    // Without -o the table goes to standard output, and it must be the same bytes that -o puts
    // into the file.
    EXPECT_EQ(toOutput.out, readBytes(at("team.csv")));
    // The three bytes are the UTF-8 byte order mark, so the table must begin with it on standard
    // output too.
    EXPECT_EQ(toOutput.out.substr(0, 3), "\xEF\xBB\xBF");

    const Outcome back = run({"import", at("team.csv"), "-o", at("team.dat")});
    EXPECT_EQ(back.status, 0) << back.err;
    // Joining the two streams checks in one comparison that both are empty: a successful import
    // says nothing.
    EXPECT_EQ(back.out + back.err, "");
    EXPECT_EQ(readBytes(at("team.dat")), readBytes(kSample));
}

TEST_F(TeamTool, AFailedCommandSaysWhereAndChangesNoFile) {
    // An ASSERT, because the faulty tables below are all cut from this export and would mean
    // nothing without it.
    ASSERT_EQ(run({"export", kSample, "-o", at("team.csv")}).status, 0);
    std::string table = readBytes(at("team.csv"));
    // Slot 01's AB, the fifth field of the third row.
    // The import writes the team file as it reads the table: the same value
    // past the first megabyte, after the first pieces have gone to the disk.
    const std::size_t rowStart = table.find("\r\nBatter,1,") + 2;
    // Reaches from the start of slot 01's row through its line break, so copies can be appended
    // one after another and each is a whole line.
    const std::string row = table.substr(rowStart, table.find("\r\n", rowStart) + 2 - rowStart);
    std::string late = table;
    // 2 << 20 is 2 097 152 bytes, so this appends about 2 MiB of rows, rounded down to whole ones.
    // A row of 100 bytes, for instance, would be repeated 20 971 times.
    for (std::size_t i = 0; i < (2 << 20) / row.size(); ++i)
        late += row;
    // Kept before the bad value goes in, as the tables with rows deleted, added or changed must
    // have that one fault and no other.
    const std::string good = table;
    // Five characters replace five, so `rowStart` and `row.size()` still fit the changed table
    // when the next line cuts the bad row out of it.
    table.replace(table.find(",412,"), 5, ",4x2,");
    // Puts the bad row at the very end of `late`, so its line number equals the count of line
    // breaks, which is how the expected message gets it. The good copies before it repeat slot 01
    // many times, yet the one message expected is about the bad value.
    late += table.substr(rowStart, row.size());
    writeBytes(at("bad.csv"), table);
    writeBytes(at("late.csv"), late);
    // Rows a spreadsheet's user deleted, added or changed: no whole team.
    const std::size_t row3 = good.find("\r\nBatter,3,") + 2;
    const std::size_t row4 = good.find("\r\n", row3) + 2;
    const std::string row3Text = good.substr(row3, row4 - row3);
    writeBytes(at("deleted.csv"), std::string(good).erase(row3, row4 - row3));
    writeBytes(at("added.csv"), std::string(good).insert(row4, row3Text));
    writeBytes(at("changed.csv"), std::string(good).replace(row3, 9, "Batter,2,"));
    writeBytes(at("header.csv"), good.substr(0, good.find("\r\n") + 2));
    // A good team file stands at the output path, so a command that emptied or replaced it before
    // failing would be noticed.
    writeBytes(at("kept.dat"), readBytes(kSample));

    // A fault in the table is a finding, said as check says its own; any
    // other failure is the program's message.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string err; // how the one line begins
    } cases[] = {
        {"ImportOfABadValue",
         {"import", at("bad.csv"), "-o", at("kept.dat")},
         at("bad.csv") + ":3:5: error: AB '4x2' "},
        {"ImportOfABadValuePastTheFirstMegabyte",
         {"import", at("late.csv"), "-o", at("kept.dat")},
         at("late.csv") + ":" + std::to_string(std::count(late.begin(), late.end(), '\n')) +
             ":5: error: AB '4x2' "},
        {"ImportOfAMissingTable",
         {"import", at("none.csv"), "-o", at("kept.dat")},
         // and why, in the system's words
         "zub-team: Cannot open file " + at("none.csv") + ": "},
        {"ExportOfAMissingTeam",
         {"export", at("none.dat"), "-o", at("kept.dat")},
         "zub-team: Cannot open file"},
        {"ExportIntoAFolder",
         {"export", kSample, "-o", dir.string()},
         "zub-team: Cannot create file " + dir.string() + ": Is a directory\n"},
        {"ImportOfATableWithARowDeleted",
         {"import", at("deleted.csv"), "-o", at("kept.dat")},
         at("deleted.csv") + ":5: error: slot 03 is missing\n"},
        {"ImportOfATableWithARowAdded",
         {"import", at("added.csv"), "-o", at("kept.dat")},
         at("added.csv") + ":6: error: rows 5 and 6 both give slot 03\n"},
        {"ImportOfATableWithASlotChanged",
         {"import", at("changed.csv"), "-o", at("kept.dat")},
         at("changed.csv") + ":5: error: rows 4 and 5 both give slot 02\n"},
        {"ImportOfTheHeaderAlone",
         {"import", at("header.csv"), "-o", at("kept.dat")},
         at("header.csv") + ":1: error: the table has no rows: nothing to write\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        // One line break in all, so a failure gives a single line even where the expected text
        // above is just its beginning.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The cases share kept.dat and it is not written anew between them, so the first case
        // listed as failing here is the one that changed it.
        EXPECT_EQ(readBytes(at("kept.dat")), readBytes(kSample));
    }
    // Nor a file beside it.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared with a sorted list.
    std::sort(left.begin(), left.end());
    // Holds what the test itself wrote and nothing more. A temporary file left by an import, or a
    // none.csv or none.dat created by a failed open, would show up here.
    EXPECT_EQ(left, (std::vector<std::string>{"added.csv", "bad.csv", "changed.csv", "deleted.csv",
                                              "header.csv", "kept.dat", "late.csv", "team.csv"}));
}

TEST_F(TeamTool, AnOddTeamComesBackAndANulIsSaid) {
    const std::string sample = readBytes(kSample);
    std::size_t thirty = 0;
    // Each round moves `thirty` just past the next line break, so after 30 rounds it is the length
    // of the first 30 lines with their line ends.
    for (int i = 0; i < 30; ++i)
        thirty = sample.find("\r\n", thirty) + 2;
    const struct {
        const char* name;
        std::string team;
        // The status of the export. The import's status is not listed, as it follows from whether
        // `back` is empty.
        int status;
        std::string err;  // of the export
        std::string back; // the team file the table gives; empty: refused
    } cases[] = {
        {"ThirtyLines", sample.substr(0, thirty), 0, "", sample.substr(0, thirty)},
        {"NulInTheSecondLine", std::string(sample).replace(150, 1, 1, '\0'), 1,
         ":2:51: error: a NUL byte: the table leaves it out and all after it, 3292 bytes in 36 "
         "lines",
         sample.substr(0, 150) + "\r\n"},
        {"NulFirst", std::string(1, '\0') + sample, 1,
         ":1:1: error: a NUL byte: the table leaves it out and all after it, 3443 bytes in 37 "
         "lines",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(at("odd.dat"), c.team);
        // Written anew for each case, because an import that succeeds replaces it. For a refused
        // one the sample's bytes must still be there.
        writeBytes(at("kept.dat"), sample);
        const Outcome out = run({"export", at("odd.dat"), "-o", at("odd.csv")});
        EXPECT_EQ(out.status, c.status);
        // The cases hold the part of the message that differs; the path in front and the common
        // ending are added here. A case without a message expects empty standard error.
        EXPECT_EQ(out.err, c.err.empty() ? ""
                                         : at("odd.dat") + c.err +
                                               ", as the editor reads "
                                               "nothing from it on\n");
        // An export that ends with status 1 for a NUL still writes the table up to that byte, and
        // to standard output the same as to a file.
        EXPECT_EQ(run({"export", at("odd.dat")}).out, readBytes(at("odd.csv")));
        const Outcome back = run({"import", at("odd.csv"), "-o", at("kept.dat")});
        EXPECT_EQ(back.status, c.back.empty() ? 1 : 0) << back.err;
        EXPECT_EQ(readBytes(at("kept.dat")), c.back.empty() ? sample : c.back);
    }
}

TEST_F(TeamTool, CheckSaysEachFindingAndGoesOnPastAFileItCannotRead) {
    std::string shifted = readBytes(kSample);
    shifted.replace(shifted.find("\r\n02") + 2, 2, "07"); // slot 02 numbered 07
    writeBytes(at("shifted.dat"), shifted);

    const Outcome clean = run({"check", kSample});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out + clean.err, "");

    // The file that cannot be read comes first, so a finding for the second one proves that check
    // went on. The clean sample comes last and must not be mentioned.
    const Outcome found = run({"check", at("none.dat"), at("shifted.dat"), kSample});
    EXPECT_EQ(found.status, 1);
    EXPECT_NE(found.err.find("Cannot open file " + at("none.dat")), std::string::npos);
    EXPECT_NE(found.err.find(at("shifted.dat") + ":3:1: error: "), std::string::npos) << found.err;
    EXPECT_EQ(found.err.find(kSample), std::string::npos) << found.err;

    // A line far past what the editor holds is one error line.
    std::string longLine = readBytes(kSample);
    // Lengthens the first line by 33 554 432 characters to 33 554 530, the 98 being its own. The
    // finding points at column 4096, the first one past the 4095 the editor holds.
    longLine.insert(longLine.find("\r\n"), std::string(32 << 20, 'x'));
    writeBytes(at("long.dat"), longLine);
    const Outcome tooLong = run({"check", at("long.dat")});
    EXPECT_EQ(tooLong.status, 1);
    // Compared whole, so neither a second finding nor any part of the long line may be printed
    // with it.
    EXPECT_EQ(tooLong.err, at("long.dat") + ":1:4096: error: line of " +
                               std::to_string((32 << 20) + 98) +
                               " characters; the editor holds at most 4095\n");
}

TEST_F(TeamTool, DiffSaysWhatChangedAsDiffDoes) {
    const std::string sample = readBytes(kSample);
    std::string changed = sample;
    // The 21 characters are the name, its padding and the number. The new text is just as long, so
    // the later columns stay in place and AB is the one value that differs.
    changed.replace(changed.find("Trammell, D       412"), 21, "Trammell, D       413");
    writeBytes(at("a.dat"), sample);
    writeBytes(at("b.dat"), changed);
    ASSERT_EQ(run({"export", at("b.dat"), "-o", at("b.csv")}).status, 0);
    // The two folders hold a file that differs, one that is the same, one found only in `old`, and
    // a notes.txt found only in `new`, which the expected summary does not mention.
    fs::create_directories(dir / "old");
    fs::create_directories(dir / "new");
    writeBytes(at("old/cubs.dat"), sample);
    writeBytes(at("new/cubs.dat"), changed);
    writeBytes(at("old/same.dat"), sample);
    writeBytes(at("new/same.dat"), sample);
    writeBytes(at("old/gone.dat"), sample);
    writeBytes(at("new/notes.txt"), "not a team");
    const std::string finding = ":2: Trammell, D: AB 412 \u2192 413\n";
    const std::string newCubs = (dir / "new" / "cubs.dat").string();

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // As with diff itself: 0 for no difference, 1 for differences, 2 when the comparison could
        // not be made.
        int status;
        std::string out;
        std::string err; // a piece of it
    } cases[] = {
        {"TheSame", {"diff", at("a.dat"), kSample}, 0, "", ""},
        {"AValue", {"diff", at("a.dat"), at("b.dat")}, 1, at("b.dat") + finding, ""},
        {"Brief",
         {"diff", "--brief", at("a.dat"), at("b.dat")},
         1,
         "Files " + at("a.dat") + " and " + at("b.dat") + " differ\n",
         ""},
        {"ATableAsItsTeamFile", {"diff", at("b.dat"), at("b.csv")}, 0, "", ""},
        {"ATableNamesItsRows",
         {"diff", at("a.dat"), at("b.csv")},
         1,
         at("b.csv") + ":3: Trammell, D: AB 412 \u2192 413\n",
         ""},
        // As diff: the file of the same name in the folder.
        {"AFolderAndAFile",
         {"diff", at("old"), at("b.dat")},
         2,
         "",
         "zub-team: Cannot open file " + (dir / "old" / "b.dat").string() + ": "},
        {"Folders",
         {"diff", at("old"), at("new")},
         1,
         newCubs + finding + "Only in " + at("old") +
             ": gone.dat\n2 files: 1 differs, 1 the same; 1 file only in " + at("old") + "\n",
         ""},
        {"AMissingFile",
         {"diff", at("a.dat"), at("none.dat")},
         2,
         "",
         "zub-team: Cannot open file"},
        {"NeitherFileNorFolder", {"diff", at("a.dat/x"), at("b.dat")}, 2, "", "zub-team: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        // An empty piece is found in any text, so this line alone would let an unexpected message
        // through. The next line closes that gap by demanding that standard error be empty exactly
        // when the case says so.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.err.empty(), c.err.empty()) << r.err;
    }
}

// Two teams of 1927 in the databank's own columns, with a traded pitcher's
// two stints for one of them; and Pittsburgh's 1928 rows of the same
// players, which a build of 1927 must leave out.
const char kBatting[] = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO\n"
                        "ruthba01,1927,1,NYA,AL,151,540,158,192,29,8,60,165,7,6,137,89\n"
                        "gehrilo01,1927,1,NYA,AL,155,584,149,218,52,18,47,173,10,8,109,84\n"
                        "wanerpa01,1928,1,PIT,NL,152,602,142,223,50,19,6,86,6,0,77,16\n"
                        "wanerpa01,1927,1,PIT,NL,155,623,114,237,42,18,9,131,5,0,60,14\n";
// Hill's row of 1928 stands between his two stints of 1927, so adding up the stints cannot rely on
// their rows being neighbours.
const char kPitching[] = "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,H,ER,HR,BB,SO,ERA\n"
                         "hoytwa01,1927,1,NYA,AL,22,7,36,32,1,768,242,75,10,54,86,2.63\n"
                         "meadole01,1927,1,PIT,NL,19,10,40,38,0,897,315,120,12,58,60,3.61\n"
                         "hillca01,1927,1,PIT,NL,12,4,20,10,0,300,100,40,4,20,30,3.60\n"
                         "hillca01,1928,1,PIT,NL,16,10,36,31,2,712,229,80,9,81,73,3.03\n"
                         "hillca01,1927,2,PIT,NL,10,7,23,21,0,300,100,20,4,20,30,1.80\n";
// Joined to the other tables by playerID. The team file then shows the last name and the first
// initial, as in "Hill, C".
const char kPeople[] = "playerID,nameFirst,nameLast,bats,throws\n"
                       "ruthba01,Babe,Ruth,L,L\ngehrilo01,Lou,Gehrig,L,L\n"
                       "wanerpa01,Paul,Waner,L,L\nhoytwa01,Waite,Hoyt,R,R\n"
                       "meadole01,Lee,Meadows,R,R\nhillca01,Carmen,Hill,R,R\n";

TEST_F(TeamTool, BuildWritesOneTeamOrAWholeSeason) {
    writeBytes(at("Batting.csv"), kBatting);
    writeBytes(at("Pitching.csv"), kPitching);
    writeBytes(at("People.csv"), kPeople);
    const std::vector<std::string> tables = {"build",    at("Batting.csv"), at("Pitching.csv"),
                                             "--people", at("People.csv"),  "--year",
                                             "1927"};
    // Copies the common arguments and appends the case's own, so `tables` stays as it is for the
    // next call.
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = tables;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };

    const Outcome one = run(with({"--team", "PIT", "-o", at("pit.dat")}));
    EXPECT_EQ(one.status, 0) << one.err;
    const std::string pit = readBytes(at("pit.dat"));
    EXPECT_EQ(pit.substr(0, 20), "*N        1927 PIT  ");
    // The stints of 1927 added up, 1928's left out: 600 outs are 200
    // innings, ERA 9 * 60 / 200.
    EXPECT_NE(pit.find("Hill, C           200 200"), std::string::npos) << pit;
    // An ERA of 2.70 is written as 270. The rest are sums over both stints: 12 + 10 wins, 4 + 7
    // losses, no saves, 20 + 23 games and 10 + 21 starts.
    EXPECT_NE(pit.find(" 270 R  22 11  0  43  31"), std::string::npos) << pit;
    // Waner's 1927 at bats and hits alone, not 1928's nor both years'.
    EXPECT_NE(pit.find("\r\n01       Waner, P          623 237  42"), std::string::npos) << pit;
    EXPECT_EQ(run({"check", at("pit.dat")}).status, 0);

    // The output is a single file, but the year 1927 alone still leaves two teams to choose from,
    // so the build is refused.
    const Outcome refused = run(with({"-o", at("one.dat")}));
    EXPECT_EQ(refused.status, 1);
    // The library says what is missing; zub-team, how its options choose.
    // The command to paste names the tables.
    EXPECT_EQ(refused.err, at("one.dat") +
                               ": error: the tables hold 2 teams of 1927 (1927 NYA, 1927 PIT); "
                               "choose one with --team, or write each into a folder: zub-team "
                               "build " +
                               at("Batting.csv") + " " + at("Pitching.csv") + " --people " +
                               at("People.csv") + " --year 1927 -o season1927/\n");
    // With the batting table alone and no year, Pittsburgh counts twice, once for 1927 and once
    // for 1928, which makes three teams.
    const Outcome noYear = run({"build", at("Batting.csv"), "-o", at("one.dat")});
    EXPECT_EQ(noYear.status, 1);
    EXPECT_NE(noYear.err.find("3 teams of 2 years (1927 NYA, 1927 PIT, 1928 PIT); choose one "
                              "with --year and --team,"),
              std::string::npos)
        << noYear.err;
    EXPECT_FALSE(fs::exists(at("one.dat")));

    // The slash at the end asks for a folder, which does not exist yet, and each team of the year
    // gets a file in it. Hill's two stints count as one pitcher, so Pittsburgh has two.
    const Outcome season = run(with({"-o", at("season") + "/"}));
    EXPECT_EQ(season.status, 0) << season.err;
    EXPECT_EQ(season.out, "1927NYA.dat: 2 of 20 batters, 1 of 14 pitchers, 0 left out\n"
                          "1927PIT.dat: 1 of 20 batters, 2 of 14 pitchers, 0 left out\n"
                          "wrote 2 team files into " +
                              at("season") + "/\n");
    // A team built as part of a season must be the same, byte for byte, as when it is chosen with
    // --team.
    EXPECT_EQ(readBytes(at("season/1927PIT.dat")), pit);
    EXPECT_TRUE(fs::exists(at("season/1927NYA.dat")));
    EXPECT_FALSE(fs::exists(at("season/1928PIT.dat")));

    // A value no column holds fails its own team only.
    std::string batting = kBatting;
    batting.replace(batting.find("540"), 3, "5400");
    writeBytes(at("Batting.csv"), batting);
    const Outcome partly = run(with({"-o", at("partly") + "/"}));
    // One failed team makes the status 1, although the other team's file is written and stays.
    EXPECT_EQ(partly.status, 1);
    EXPECT_NE(partly.err.find(at("Batting.csv") + ":2: error: AB: "), std::string::npos)
        << partly.err;
    EXPECT_EQ(partly.out, "1927PIT.dat: 1 of 20 batters, 2 of 14 pitchers, 0 left out\n"
                          "wrote 1 team file into " +
                              at("partly") + "/; 1 team failed\n");
    EXPECT_TRUE(fs::exists(at("partly/1927PIT.dat")));
    EXPECT_FALSE(fs::exists(at("partly/1927NYA.dat")));
}

// A databank folder: each table's kind from its header, whatever its name;
// the people table in Windows-1252 beside UTF-8 ones; a CSV that is no table.
TEST_F(TeamTool, BuildAndTeamsReadADatabankFolder) {
    fs::create_directories(dir / "db");
    writeBytes(at("db/Batting.csv"), "playerID,yearID,stint,teamID,lgID,G,AB,H,RBI,SB,BB\n"
                                     "penaca01,2011,1,MON,NL,150,500,120,80,2,100\n"
                                     "smithjo01,2011,1,MON,NL,140,450,110,60,20,40\n"
                                     "smithjo01,2011,1,AAA,NL,10,45,11,6,2,4\n"
                                     "oldtim01,2010,1,MON,NL,100,300,80,30,5,20\n");
    writeBytes(at("db/Pitching.csv"), "playerID,yearID,stint,teamID,lgID,W,L,G,GS,SV,IPouts,ERA\n"
                                      "arm01,2011,1,MON,NL,10,5,30,30,0,600,3.00\n");
    writeBytes(at("db/Fielding.csv"), "playerID,yearID,stint,teamID,lgID,POS,G,PO,A,E\n"
                                      "penaca01,2011,1,MON,NL,1B,150,1200,80,7\n"
                                      "smithjo01,2011,1,MON,NL,SS,140,200,400,12\n");
    // The byte order mark stands right before yearID and must not keep that column from being
    // recognised. The name is split into two literals because a hex escape takes in every hex
    // digit after it, and the "a" that follows would become part of the escape.
    writeBytes(at("db/Teams.csv"), "\xEF\xBB\xBFyearID,lgID,teamID,franchID,divID,W,L,name\n"
                                   "2011,NL,MON,WSN,E,80,82,Montr\xC3\xA9"
                                   "al Expos\n"
                                   "2011,NL,AAA,AAA,W,80,82,Other Club\n"
                                   "2010,NL,MON,WSN,E,70,92,Montr\xC3\xA9"
                                   "al Expos\n");
    // 0xF1 is the letter ñ in Windows-1252 and is not valid UTF-8 when a plain "a" follows, so
    // this table's encoding has to be settled apart from that of Teams.csv.
    writeBytes(at("db/Master.csv"), "playerID,nameFirst,nameLast,bats,throws\n"
                                    "penaca01,Carlos,Pe\xF1"
                                    "a,L,L\n"
                                    "smithjo01,John,Smith,R,R\n"
                                    "oldtim01,Old,Timer,R,R\n"
                                    "arm01,Strong,Arm,R,R\n");
    writeBytes((dir / "db" / "notes.csv").string(), "when,what\nmonday,rain\n");
    // A team file's own spreadsheet beside the tables is no season's table,
    // though its header has a Year, a Name and an AB.
    ASSERT_EQ(run({"export", kSample, "-o", (dir / "db" / "team.csv").string()}).status, 0);

    const Outcome teams = run({"teams", at("db")});
    EXPECT_EQ(teams.status, 0) << teams.err;
    // The newer year comes first, and within a year the teams follow their IDs. The last column
    // joins the league with the division, E or W in the table, spelled out.
    EXPECT_EQ(teams.out, "2011  AAA  Other Club  NL West\n"
                         "2011  MON  Montr\xC3\xA9"
                         "al Expos  NL East\n"
                         "2010  MON  Montr\xC3\xA9"
                         "al Expos  NL East\n");
    EXPECT_EQ(teams.err, "");

    // A season into a folder named without its slash; the CSV that is no
    // table said under --verbose only.
    const Outcome season =
        run({"build", at("db"), "--year", "2011", "--verbose", "-o", at("season2011")});
    EXPECT_EQ(season.status, 0) << season.err;
    EXPECT_NE(
        season.err.find((dir / "db" / "notes.csv").string() + ": note: not a statistics table"),
        std::string::npos)
        << season.err;
    EXPECT_NE(season.err.find((dir / "db" / "team.csv").string() +
                              ": note: a team file's own spreadsheet, not a statistics table"),
              std::string::npos)
        << season.err;
    // Peña and Smith are Montreal's two batters of 2011; the player of 2010 is not counted.
    // Smith's other row makes AAA the second of the two team files.
    EXPECT_NE(season.out.find("2011MON.dat: 2 of 20 batters, 1 of 14 pitchers, 0 left out\n"),
              std::string::npos)
        << season.out;
    EXPECT_NE(season.out.find("wrote 2 team files into " + at("season2011")), std::string::npos);
    const std::string mon = readBytes(at("season2011/2011MON.dat"));
    // The name EXPOS comes from Teams.csv, and so does the division's E before the year. The 1927
    // build had no such table, and its header shows the team ID and a blank there.
    EXPECT_EQ(mon.substr(0, 28), "*N       E2011 EXPOS        ");
    // The Windows-1252 people table's name, his errors, his place.
    EXPECT_NE(mon.find("     3 Pe\xF1"
                       "a, C           500 120"),
              std::string::npos)
        << mon;
    // From Peña's row in Fielding.csv: 150 games at first base, which is position 3 in baseball
    // scoring.
    EXPECT_NE(mon.find("150-3"), std::string::npos) << mon;
    EXPECT_EQ(run({"check", at("season2011/2011MON.dat"), at("season2011/2011AAA.dat")}).status, 0);
    // The same folder, with notes.csv and team.csv still in it, but without --verbose, so passing
    // over them must not be mentioned.
    const Outcome quiet =
        run({"build", at("db"), "--year", "2011", "--team", "MON", "-o", at("mon.dat")});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");

    // A season without rows: the tables named, nothing left behind.
    const Outcome none = run({"build", at("db"), "--year", "2025", "-o", at("empty") + "/"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.err, "zub-team: " + at("db") + ": no players of 2025; nothing written\n");
    // The year has no players, so not even the output folder may be created.
    EXPECT_FALSE(fs::exists(at("empty")));

    // Named, a CSV that is no table is an error.
    const Outcome named = run({"build", (dir / "db" / "notes.csv").string(), "-o", at("x.dat")});
    // The same notes.csv that was passed over with a note inside the folder makes the build fail
    // when it is given by name, and no output file appears.
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.err.find((dir / "db" / "notes.csv").string() +
                             ": error: not a statistics table: its header "
                             "has none of "),
              std::string::npos)
        << named.err;
    EXPECT_FALSE(fs::exists(at("x.dat")));
}

} // namespace
} // namespace zub
