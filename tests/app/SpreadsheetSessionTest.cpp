// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A team through the Load and Save dialogs as a spreadsheet, and a roster
// built from a statistics table, as a user does it in the window.

#include "EditSessionFixture.h"
#include "ttChooseTeam.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zub;
using namespace zub::test;

namespace {

// Works the Load and Save dialogs, the team chooser and the undo keys as a user would, then
// compares roster lines, written files and message boxes. Replies to modal dialogs are queued on
// the driver before the click that opens them. The tests cover a round trip through a spreadsheet,
// rosters built from statistics tables, and input that must leave the roster unchanged. A derived
// fixture adds a folder of tables that makes Load ask for a team.
void pressInWindow(QWidget* window, Qt::Key key) {
    // Shortcuts work only in the active window, and a dialog that has just closed may have left
    // another state.
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The key goes to the window rather than to one widget, always with Control held, so Key_Z
    // means Ctrl+Z.
    QTest::keyClick(window->windowHandle(), key, Qt::ControlModifier);
}

TEST_F(EditSession, SaveAsSpreadsheetLoadItAndSaveAsTeamFileGivesTheSameBytes) {
    load(teamPath);
    const std::string table = dir.filePath(QStringLiteral("cubs.csv")).toStdString();
    save(table);
    // The file opens with the UTF-8 byte order mark.
    EXPECT_EQ(readBytes(table).substr(0, 3), "\xEF\xBB\xBF");
    // The name contains a comma, so it has to be quoted to remain one field.
    EXPECT_NE(readBytes(table).find("Batter,1,6,\"Trammell, D\",412,"), std::string::npos);

    // A typed name without an extension takes the type chosen in the dialog.
    driver.expect([&](QWidget* modal) {
        // The user picks the second entry of the list of file types.
        auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(1), QStringLiteral("Spreadsheet"));
        types->setCurrentIndex(1);
        // QComboBox does not emit its activated signals when the index is set from code, so they
        // are sent by hand as a user's pick would send them.
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        acceptFileDialog(modal, dir.filePath(QStringLiteral("typed")));
    });
    QTest::mouseClick(f.Button7, Qt::LeftButton);
    // "typed" became typed.csv, and its content equals that of the file saved under a full name.
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("typed.csv")).toStdString()), readBytes(table));

    QTest::mouseClick(f.Button5, Qt::LeftButton); // Clear All
    // Makes sure the roster really differs, or the check after the load would prove nothing.
    ASSERT_NE(app.lines(), sampleTeamLines());
    load(table);
    EXPECT_EQ(app.lines(), sampleTeamLines());
    EXPECT_EQ(f.MaskEdit23->fieldText(), "CUBS        ");
    const std::string back = dir.filePath(QStringLiteral("back.dat")).toStdString();
    save(back);
    // Team file to spreadsheet and back loses nothing, down to the byte.
    EXPECT_EQ(readBytes(back), readBytes(teamPath));

    // Loading the spreadsheet was one step of the history, as any Load.
    pressInWindow(&f, Qt::Key_Z);
    // A single undo must already take the whole load away.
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
    // No choice to make; the box says what was built.
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text.toStdString(),
              "Built 1984  Cubs from cubs-batting.csv in " + dir.path().toStdString() + "/.");
    const std::vector<std::string> lines = app.lines();
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0].substr(10, 10), "1984 Cubs ");
    // "Ryne Sandberg" is turned round and shortened to "Sandberg, R" and padded to 18 columns;
    // then come AB 636, H 200 and 2B 36.
    EXPECT_EQ(lines[1].substr(0, 38), "01       Sandberg, R       636 200  36");
    EXPECT_EQ(lines[2].substr(0, 27), "02       Durham, L         ");
}

TEST_F(EditSession, ASpreadsheetThatGivesNoRosterChangesNothing) {
    load(teamPath);
    const std::vector<std::string> before = app.lines();
    const std::string badValue = dir.filePath(QStringLiteral("bad.csv")).toStdString();
    const std::string table = dir.filePath(QStringLiteral("cubs.csv")).toStdString();
    save(table);
    std::string text = readBytes(table);
    // Spoils one number in an otherwise valid file. The replacement has the same length, so
    // nothing else moves.
    text.replace(text.find(",412,"), 5, ",4x2,");
    writeBytes(badValue, text);

    const std::string noTeam = dir.filePath(QStringLiteral("none.csv")).toStdString();
    // A heading row without any data under it.
    writeBytes(noTeam, "Season,Name,Team,AB\n");

    load(badValue);
    load(noTeam);
    EXPECT_EQ(app.lines(), before);
    ASSERT_EQ(driver.boxes.size(), 2u);
    // Searching backwards from position 0 tests for a prefix. In 3:5 the 3 is the line and the 5
    // the field: Batter, 1, 6, the name, then AB.
    EXPECT_EQ(driver.boxes[0].text.toStdString().rfind(badValue + ":3:5: error: AB '4x2' ", 0), 0u)
        << driver.boxes[0].text.toStdString();
    EXPECT_EQ(driver.boxes[1].text.toStdString(), noTeam + ": error: the tables hold no players.");
}

TEST(StartUp, ATableOfManyTeamsNamedOnTheCommandLineSaysHowToChooseOne) {
    QTemporaryDir dir;
    const std::string twoTeams = dir.filePath(QStringLiteral("two.csv")).toStdString();
    writeBytes(twoTeams, "Season,Name,Team,AB\n1984,A B,Cubs,10\n1984,C D,Mets,20\n");
    // Has to exist before the session, because the message box already appears while the program
    // starts.
    ModalDriver driver;
    AppSession app({twoTeams});
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text.toStdString(),
              twoTeams +
                  ": error: the tables hold 2 teams of 1984 (1984 Cubs, 1984 Mets); choose one "
                  "with --year and --team (zub-team build --year YEAR --team TEAM), or write "
                  "each into a folder (zub-team build --year YEAR -o FOLDER/)");
}

// A folder of the databank's tables, as the user keeps it: Load of its
// batting table opens Choose a Team.
class ChooseTeam : public EditSession {
protected:
    void SetUp() override {
        // The base fixture comes first, since the lines below use its folder and its window.
        EditSession::SetUp();
        batting = path("Batting.csv");
        // One player appears in two seasons, so the table holds three teams to choose from: two of
        // 1984 and one of 1983.
        writeBytes(batting, "playerID,yearID,stint,teamID,lgID,AB,H\n"
                            "sandbry01,1984,1,CHN,NL,636,200\n"
                            "gwynnto01,1984,1,SDN,NL,606,213\n"
                            "sandbry01,1983,1,CHN,NL,633,165\n");
        writeBytes(path("People.csv"), "playerID,nameFirst,nameLast,bats,throws\n"
                                       "sandbry01,Ryne,Sandberg,R,R\n"
                                       "gwynnto01,Tony,Gwynn,L,L\n");
        // A known roster is loaded first, so that both an undo and a cancelled choice have
        // something to be compared with.
        load(teamPath);
        before = app.lines();
    }
    std::string path(const char* name) {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }

    // Load of the batting table, `choose` acting in the dialog.
    void loadChoosing(std::function<void(TForm4&)> choose) {
        // Replies are used in the order they are queued: first the file dialog, then the team
        // chooser. Both must be queued before the click below.
        driver.expect([path = batting](QWidget* dialog) {
            acceptFileDialog(dialog, QString::fromStdString(path));
        });
        driver.expect([choose = std::move(choose)](QWidget* modal) {
            auto* dialog = qobject_cast<TForm4*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose a Team"));
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            EXPECT_EQ(QApplication::focusWidget(), dialog->Edit1);
            choose(*dialog);
        });
        QTest::mouseClick(f.Button6, Qt::LeftButton);
        // Fails if one of the two dialogs never opened, in which case the checks inside its reply
        // would not have run.
        EXPECT_TRUE(driver.allUsed());
    }
    // `team` is written as the list shows it, with two spaces between the parts.
    std::string built(const char* team) {
        return std::string("Built ") + team + " from People.csv and Batting.csv in " +
               dir.path().toStdString() + "/.";
    }

    std::string batting;
    std::vector<std::string> before;
};

std::vector<std::string> shown(TForm4& dialog) {
    return dialog.ListBox1->items().lines();
}

TEST_F(ChooseTeam, TypingNarrowsTheListTheArrowsMoveAndEnterBuildsItAsOneStep) {
    loadChoosing([](TForm4& d) {
        // The later season comes first.
        EXPECT_EQ(shown(d),
                  (std::vector<std::string>{"1984  CHN  NL", "1984  SDN  NL", "1983  CHN  NL"}));
        // Lower-case letters find the upper-case team code.
        QTest::keyClicks(d.Edit1, QStringLiteral("chn"));
        EXPECT_EQ(shown(d), (std::vector<std::string>{"1984  CHN  NL", "1983  CHN  NL"}));
        EXPECT_EQ(d.ListBox1->itemIndex(), 0);
        QTest::keyClick(d.Edit1, Qt::Key_Down);
        QTest::keyClick(d.Edit1, Qt::Key_Down); // past the last line: stays
        EXPECT_EQ(d.ListBox1->itemIndex(), 1);
        // Up goes to index 0 and Down back to 1, so Enter will build the 1983 team.
        QTest::keyClick(d.Edit1, Qt::Key_Up);
        QTest::keyClick(d.Edit1, Qt::Key_Down);
        // The arrows move the selection in the list while the focus stays in the edit field, so
        // typing can go on.
        EXPECT_EQ(QApplication::focusWidget(), d.Edit1);
        QTest::keyClick(d.Edit1, Qt::Key_Return);
    });
    const std::vector<std::string> lines = app.lines();
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0].substr(10, 10), "1983 CHN  ");
    // 633 is the AB of the 1983 row, where the 1984 row has 636.
    EXPECT_EQ(lines[1].substr(0, 30), "01       Sandberg, R       633");
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text.toStdString(), built("1983  CHN  NL"));

    pressInWindow(&f, Qt::Key_Z);
    // One undo returns to the team loaded in SetUp, so building the roster was a single step.
    EXPECT_EQ(app.lines(), before);
    pressInWindow(&f, Qt::Key_Y);
    EXPECT_EQ(app.lines(), lines);
}

TEST_F(ChooseTeam, OkBuildsTheFirstLineShown) {
    loadChoosing([](TForm4& d) {
        // The words are found although the line has them the other way round, "1984  SDN  NL".
        QTest::keyClicks(d.Edit1, QStringLiteral("SDN 1984"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(app.lines()[1].substr(0, 30), "01       Gwynn, T          606");
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text.toStdString(), built("1984  SDN  NL"));
}

TEST_F(ChooseTeam, EscapeOrCancelChangesNothing) {
    const struct {
        const char* name;
        std::function<void(TForm4&)> leave;
    } cases[] = {
        {"EscapeKey", [](TForm4& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); }},
        {"CancelButton", [](TForm4& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }},
        // A filter that keeps no line leaves nothing to build: Enter does
        // nothing and the dialog stays.
        {"EnterWithNothingShown",
         [](TForm4& d) {
             QTest::keyClicks(d.Edit1, QStringLiteral("1985"));
             EXPECT_TRUE(shown(d).empty());
             EXPECT_FALSE(d.Button1->isEnabled());
             QTest::keyClick(d.Edit1, Qt::Key_Return);
             EXPECT_TRUE(d.isShownModally());
             // Enter left the dialog open, so the case has to close it itself for the load to end.
             QTest::keyClick(d.Edit1, Qt::Key_Escape);
         }},
    };
    // Taken after SetUp, whose own load may already have added a step.
    const int steps = f.history().undoCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadChoosing(c.leave);
        EXPECT_EQ(app.lines(), before);
        EXPECT_TRUE(driver.boxes.empty());
        // Catches a step that was recorded even though the lines came out the same.
        EXPECT_EQ(f.history().undoCount(), steps);
    }
}

} // namespace
