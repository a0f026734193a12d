// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Start-up: the file name from the command line, the blank roster or the
// named team file, and the failures that leave the window usable.

#include "AppSession.h"
#include "BlankRoster.h"
#include "ParamFile.h"
#include "ProgramRun.h"
#include "TeamCsv.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zub;
using namespace zub::test;

namespace {

struct JoinCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string expected;
};

const JoinCase kJoinCases[] = {
    {"None", {}, ""},
    {"One", {"team.dat"}, "team.dat"},
    {"ThreeJoinedBySingleSpaces", {"my", "new", "team.dat"}, "my new team.dat"},
    {"EmptyArgumentAddsNothing", {"first", "", "second"}, "first second"},
    {"OnlyEmptyArguments", {"", ""}, ""},
    {"QtOptionsArePartOfTheName", {"-style", "fusion"}, "-style fusion"},
    {"InnerSpacesKept", {"a  b", "c"}, "a  b c"},
};

class ParamFileJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(ParamFileJoin, JoinsArguments) {
    EXPECT_EQ(joinParamFile(GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ParamFileJoin, ::testing::ValuesIn(kJoinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, WithoutArgumentsShowsTheBlankRosterAndSlot01) {
    ModalDriver driver;
    AppSession app;
    TForm1& f = app.form();

    LineList blank;
    buildBlankRoster(blank, "DEF");
    EXPECT_EQ(app.lines(), blank.lines());
    EXPECT_EQ(f.StartDir, QDir::currentPath());
    EXPECT_TRUE(f.ParamFile.empty());
    EXPECT_EQ(f.ListBox1->itemIndex(), 1);
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_EQ(f.MaskEdit2->fieldText(), std::string(18, ' '));
    EXPECT_EQ(f.MaskEdit16->fieldText(), "   - ");
    EXPECT_EQ(f.MaskEdit23->fieldText(), std::string(12, ' '));
    // The Player Type was applied: "G" became "Gam", the pitcher fields are off.
    EXPECT_EQ(f.Label18->text(), "Gam");
    EXPECT_FALSE(f.MaskEdit24->isEnabled());
    EXPECT_FALSE(f.MaskEdit26->isEnabled());
    EXPECT_TRUE(driver.boxes.empty());
}

TEST(StartUp, WithAFileShowsItsLinesHeaderAndSlot01) {
    QTemporaryDir dir;
    // A name with spaces that reached the program split into arguments.
    const std::string path = dir.path().toStdString() + "/my cubs team.dat";
    writeBytes(path, withCrLf(sampleTeamLines()));
    ModalDriver driver;
    AppSession app({dir.path().toStdString() + "/my", "cubs", "team.dat"});
    TForm1& f = app.form();

    EXPECT_EQ(app.lines(), sampleTeamLines());
    EXPECT_EQ(f.ParamFile, path);
    EXPECT_TRUE(f.StartDir.isEmpty());
    EXPECT_EQ(f.MaskEdit20->fieldText(), "N");
    EXPECT_EQ(f.MaskEdit21->fieldText(), "E");
    EXPECT_EQ(f.MaskEdit22->fieldText(), "1984");
    EXPECT_EQ(f.MaskEdit23->fieldText(), "CUBS        ");
    EXPECT_EQ(f.ListBox1->itemIndex(), 1);
    EXPECT_EQ(f.MaskEdit2->fieldText(), "Trammell, D       ");
    EXPECT_EQ(f.MaskEdit16->fieldText(), "135-7");
    EXPECT_TRUE(driver.boxes.empty());
}

// A spreadsheet named on the command line is read as Load reads it: a team's
// table line for line, a statistics table of one team built into a roster,
// and a table of several teams refused as Load refuses it.
TEST(StartUp, WithASpreadsheetReadsItAsLoadDoes) {
    QTemporaryDir dir;
    const std::string teamTable = dir.path().toStdString() + "/cubs.CSV";
    writeTeamCsvFile(teamTable, LineStore(sampleTeamLines()));
    const std::string statistics = dir.path().toStdString() + "/cubs batting.csv";
    writeBytes(statistics, "Season,Name,Team,G,AB,H,2B,3B,HR,R,RBI,BB,SO,SB,CS\r\n"
                           "1984,Ryne Sandberg,Cubs,156,636,200,36,19,19,114,84,52,101,32,7\r\n");
    {
        ModalDriver driver;
        AppSession app({teamTable});
        EXPECT_EQ(app.lines(), sampleTeamLines());
        EXPECT_EQ(app.form().MaskEdit23->fieldText(), "CUBS        ");
        EXPECT_EQ(app.form().MaskEdit2->fieldText(), "Trammell, D       ");
        EXPECT_TRUE(driver.boxes.empty()) << driver.boxes[0].text.toStdString();
    }
    {
        ModalDriver driver;
        AppSession app({dir.path().toStdString() + "/cubs", "batting.csv"});
        ASSERT_EQ(app.lines().size(), 37u);
        EXPECT_EQ(app.lines()[1].substr(0, 27), "01       Sandberg, R       ");
        EXPECT_EQ(app.form().MaskEdit22->fieldText(), "1984");
        EXPECT_TRUE(driver.boxes.empty()) << driver.boxes[0].text.toStdString();
    }
    {
        // A table of two teams: the box Load shows, which says how to choose.
        const std::string twoTeams = dir.path().toStdString() + "/two.csv";
        writeBytes(twoTeams, "Season,Name,Team,AB\n1984,A B,Cubs,10\n1984,C D,Mets,20\n");
        ModalDriver driver;
        AppSession app({twoTeams});
        ASSERT_EQ(driver.boxes.size(), 1u);
        EXPECT_EQ(driver.boxes[0].text.toStdString().rfind(
                      twoTeams + ": error: the tables hold 2 teams", 0),
                  0u)
            << driver.boxes[0].text.toStdString();
        EXPECT_NE(
            driver.boxes[0].text.indexOf(QStringLiteral("zub-team build --year YEAR --team TEAM")),
            -1);
    }
}

struct FailureCase {
    const char* name;
    std::string fileBytes; // written unless the file is to be missing
    bool missing;
    std::string expectedText; // %s stands for the file name
    int expectedLines;
};

const FailureCase kFailures[] = {
    {"MissingFile", "", true, "Cannot open file %s.", 0},
    {"EmptyFile", "", false, "List index out of bounds (0)", 0},
    {"StartsWithNul", std::string("\0abc\r\n", 6), false, "List index out of bounds (0)", 0},
    {"FirstLineTooShortForTheHeader", "*  short\r\n01 x\r\n", false, "Range check error.", 2},
};

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartUpFailure, ShowsTheErrorBoxAndTheWindowStaysUsable) {
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/team.dat";
    if (!c.missing)
        writeBytes(path, c.fileBytes);
    ModalDriver driver;
    AppSession app({path});
    TForm1& f = app.form();

    std::string expected = c.expectedText;
    if (const auto at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, path);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].title, "ZUB Player Editor");
    EXPECT_EQ(driver.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(driver.boxes[0].text.toStdString(), expected);
    EXPECT_EQ(static_cast<int>(app.lines().size()), c.expectedLines);
    // The later steps did not run: nothing selected, the form as designed.
    EXPECT_EQ(f.ListBox1->itemIndex(), -1);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_EQ(f.Label18->text(), "G");
    EXPECT_TRUE(f.StartDir.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, StartUpFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    QStringList arguments;
    // Standard output begins with the first and holds every one.
    std::vector<const char*> says;
};

// Answered without a display: the test gives the program none.
const AnswerCase kAnswers[] = {
    {"Help",
     {"--help"},
     {"Usage: zub-player-editor [TEAM-FILE]\n", "Every argument is part of the file name",
      "./--help", "Load and Save also take spreadsheets", "zub-team", "Ctrl+Z", "Ctrl+Shift+Z",
      "Ctrl+Y", "The manual: " ZUB_MANUAL "\n"}},
    {"Version", {"--version"}, {"zub-player-editor " ZUB_VERSION "\n"}},
};

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, OnStandardOutputWithStatusZero) {
    QProcess program;
    ASSERT_TRUE(runWithoutDisplay(program, GetParam().arguments));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // A Windows console takes CR LF.
    const QString out =
        QString::fromLocal8Bit(program.readAllStandardOutput()).remove(QLatin1Char('\r'));
    EXPECT_TRUE(out.startsWith(QString::fromLatin1(GetParam().says.front()))) << out.toStdString();
    for (const char* part : GetParam().says)
        EXPECT_TRUE(out.contains(QString::fromLatin1(part))) << part;
    EXPECT_EQ(program.readAllStandardError(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Questions, Answer, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
