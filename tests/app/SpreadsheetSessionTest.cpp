// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A team through the Load and Save dialogs as a spreadsheet, and a roster
// built from a statistics table, as a user does it in the window.

#include "EditSessionFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <gtest/gtest.h>

using namespace zub;
using namespace zub::test;

namespace {

void pressInWindow(QWidget* window, Qt::Key key) {
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QTest::keyClick(window->windowHandle(), key, Qt::ControlModifier);
}

TEST_F(EditSession, SaveAsSpreadsheetLoadItAndSaveAsTeamFileGivesTheSameBytes) {
    load(teamPath);
    const std::string table = dir.filePath(QStringLiteral("cubs.csv")).toStdString();
    save(table);
    EXPECT_EQ(readBytes(table).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(readBytes(table).find("Batter,1,6,\"Trammell, D\",412,"), std::string::npos);

    // A typed name without an extension takes the type chosen in the dialog.
    driver.expect([&](QWidget* modal) {
        // The user picks the second entry of the list of file types.
        auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(1), QStringLiteral("Spreadsheet"));
        types->setCurrentIndex(1);
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        acceptFileDialog(modal, dir.filePath(QStringLiteral("typed")));
    });
    QTest::mouseClick(f.Button7, Qt::LeftButton);
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("typed.csv")).toStdString()), readBytes(table));

    QTest::mouseClick(f.Button5, Qt::LeftButton); // Clear All
    ASSERT_NE(app.lines(), sampleTeamLines());
    load(table);
    EXPECT_EQ(app.lines(), sampleTeamLines());
    EXPECT_EQ(f.MaskEdit23->fieldText(), "CUBS        ");
    const std::string back = dir.filePath(QStringLiteral("back.dat")).toStdString();
    save(back);
    EXPECT_EQ(readBytes(back), readBytes(teamPath));

    // Loading the spreadsheet was one step of the history, as any Load.
    pressInWindow(&f, Qt::Key_Z);
    EXPECT_NE(app.lines(), sampleTeamLines());
    pressInWindow(&f, Qt::Key_Y);
    EXPECT_EQ(app.lines(), sampleTeamLines());
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(EditSession, AStatisticsTableOfOneTeamBuildsTheRoster) {
    const std::string oneTeam = dir.filePath(QStringLiteral("cubs-batting.csv")).toStdString();
    writeBytes(oneTeam, "Season,Name,Team,G,AB,H,2B,3B,HR,R,RBI,BB,SO,SB,CS\r\n"
                        "1984,Ryne Sandberg,Cubs,156,636,200,36,19,19,114,84,52,101,32,7\r\n"
                        "1984,Leon Durham,Cubs,137,473,132,30,4,23,86,96,69,86,16,8\r\n");
    load(oneTeam);
    EXPECT_TRUE(driver.boxes.empty());
    const std::vector<std::string> lines = app.lines();
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0].substr(10, 10), "1984 Cubs ");
    EXPECT_EQ(lines[1].substr(0, 38), "01       Sandberg, R       636 200  36");
    EXPECT_EQ(lines[2].substr(0, 27), "02       Durham, L         ");
}

TEST_F(EditSession, ASpreadsheetThatGivesNoRosterChangesNothing) {
    load(teamPath);
    const std::vector<std::string> before = app.lines();
    const std::string twoTeams = dir.filePath(QStringLiteral("two.csv")).toStdString();
    writeBytes(twoTeams, "Season,Name,Team,AB\n1984,A B,Cubs,10\n1984,C D,Mets,20\n");
    const std::string badValue = dir.filePath(QStringLiteral("bad.csv")).toStdString();
    const std::string table = dir.filePath(QStringLiteral("cubs.csv")).toStdString();
    save(table);
    std::string text = readBytes(table);
    text.replace(text.find(",412,"), 5, ",4x2,");
    writeBytes(badValue, text);

    load(twoTeams);
    load(badValue);
    EXPECT_EQ(app.lines(), before);
    ASSERT_EQ(driver.boxes.size(), 2u);
    // What the table lacks, and how zub-team builds one team or each.
    EXPECT_EQ(driver.boxes[0].text.toStdString(),
              twoTeams +
                  ": error: the tables hold 2 teams of 1984 (1984 Cubs, 1984 Mets); choose one "
                  "with --year and --team (zub-team build --year YEAR --team TEAM), or write "
                  "each into a folder (zub-team build --year YEAR -o FOLDER/)");
    EXPECT_EQ(driver.boxes[1].text.toStdString().rfind(badValue + ":3:5: error: AB '4x2' ", 0), 0u)
        << driver.boxes[1].text.toStdString();
}

} // namespace
