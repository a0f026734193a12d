// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Whole edits through the real window, as a user makes them with mouse and
// keyboard: load, edit, switch, toggle, save, and the bytes that come back.

#include "AppSession.h"
#include "BlankRoster.h"
#include "EditSessionFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace zub;
using namespace zub::test;

namespace {

TEST_F(EditSession, LoadEditSwitchToggleSaveGivesTheExpectedBytes) {
    load(teamPath);
    ASSERT_EQ(app.lines(), sampleTeamLines());

    // A batter: slot 02, a new name and home runs, Enter applies.
    clickLine(f.ListBox1, 2);
    ASSERT_EQ(f.MaskEdit2->fieldText(), "Zeile, M          ");
    typeInto(f.MaskEdit2, QStringLiteral("Zeile, Todd"));
    typeInto(f.MaskEdit7, QStringLiteral("019"));
    QTest::keyClick(f.MaskEdit7, Qt::Key_Return);

    // A pitcher: slot 10, "ST" and "HC".
    QTest::mouseClick(f.RadioButton3, Qt::LeftButton);
    clickLine(f.ListBox1, 11);
    ASSERT_EQ(f.MaskEdit26->fieldText(), " 22");
    typeInto(f.MaskEdit26, QStringLiteral("030"));
    typeInto(f.MaskEdit24, QStringLiteral("R"));
    QTest::keyClick(f.MaskEdit24, Qt::Key_Return);

    // Switch slots 02 and 10 in the dialog.
    switchSlots(f, driver, QStringLiteral("02"), QStringLiteral("10"));

    // Back to a batter type; the defense caption switches to "ERR".
    QTest::mouseClick(f.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(f.Label11, Qt::LeftButton);
    EXPECT_EQ(f.Label11->text(), "ERR");

    // The team header's own Apply writes a new year.
    typeInto(f.MaskEdit22, QStringLiteral("1985"));
    QTest::mouseClick(f.Button8, Qt::LeftButton);

    const std::string savedPath = dir.filePath(QStringLiteral("saved")).toStdString();
    save(savedPath);

    std::vector<std::string> expected = sampleTeamLines();
    expected[0] = "*N       E1985 CUBS         AB Hit  2B  3B  HR  BB  SO RBI B ERR SB CS Gam "
                  "Gam-P Gam-P Gam-P Gam-P";
    expected[2] =
        "02     1 Raines, H          97  92  16   5  25  61 145 338 L  18 16 13  23 030  R";
    expected[11] = "10     3 Zeile, Todd       366 105  21   3 019  85 101 102 R  16 34 20  84 "
                   "160-8 105-6 122-4      ";
    expected[25] = "*Bench                      AB Hit  2B  3B  HR  BB  SO RBI B ERR SB CS Gam "
                   "Gam-P Gam-P Gam-P Gam-P";
    // The default extension was added to the typed name.
    EXPECT_EQ(readBytes(savedPath + ".DAT"), withCrLf(expected));
    EXPECT_TRUE(driver.boxes.empty()) << driver.boxes[0].text.toStdString();
    EXPECT_TRUE(driver.allUsed());
}

TEST_F(EditSession, UnchangedLoadAndSaveGivesTheSameBytes) {
    // A file with LF-only line ends, a tab, bytes above 127 and a last line
    // without a line end: every line comes back, each with CR LF.
    const std::string odd = "*N       E1984\tX\n01 \xF1\xE9\x80 line\n\nlast";
    writeBytes(teamPath, odd);
    load(teamPath);
    const std::string savedPath = dir.filePath(QStringLiteral("same.dat")).toStdString();
    save(savedPath);
    EXPECT_EQ(readBytes(savedPath), "*N       E1984\tX\r\n01 \xF1\xE9\x80 line\r\n\r\nlast\r\n");
    // The short first line stops the team header read with an error, as designed.
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, "Range check error.");
}

TEST_F(EditSession, LoadThatFailsOrIsCancelledChangesNothing) {
    const std::string longLine = std::string(4096, 'x') + "\r\n";
    const std::string tooLong = dir.filePath(QStringLiteral("long.dat")).toStdString();
    writeBytes(tooLong, longLine);
    const std::string missing = dir.filePath(QStringLiteral("missing.dat")).toStdString();

    load(teamPath);
    clickLine(f.ListBox1, 4);
    typeInto(f.MaskEdit2, QStringLiteral("Typed, Not Applied"));
    const std::vector<std::string> before = app.lines();

    for (const std::string& path : {missing, tooLong, std::string()}) {
        SCOPED_TRACE(path.empty() ? "cancelled" : path);
        if (path.empty())
            driver.expect(rejectDialog);
        else
            load(path);
        if (path.empty())
            QTest::mouseClick(f.Button6, Qt::LeftButton);
        EXPECT_EQ(app.lines(), before);
        EXPECT_EQ(f.ListBox1->itemIndex(), 4);
        EXPECT_EQ(f.MaskEdit2->fieldText(), "Typed, Not Applied");
    }
    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[0].text.toStdString(), "Cannot open file " + missing + ".");
    EXPECT_NE(driver.boxes[1].text.indexOf(QStringLiteral("line 1")), -1);
}

TEST_F(EditSession, MessagesOfTheRosterCommands) {
    const std::vector<std::string> blank = app.lines();

    // The blank roster is full.
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    // A slot that no line carries.
    switchSlots(f, driver, QStringLiteral("05"), QStringLiteral("35"), Confirm::EnterKey);
    // Cancel in the dialog, and its close box.
    driver.expect([](QWidget* modal) {
        QTest::mouseClick(static_cast<TForm2*>(modal)->Button2, Qt::LeftButton);
    });
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    driver.expect([](QWidget* modal) { modal->close(); });
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    // Saving into a folder that does not exist.
    const std::string nowhere = dir.filePath(QStringLiteral("no/such/team.dat")).toStdString();
    save(nowhere);

    EXPECT_EQ(app.lines(), blank);
    EXPECT_TRUE(driver.allUsed());
    ASSERT_EQ(driver.boxes.size(), 3u);
    EXPECT_EQ(driver.boxes[0].text, "Roster is full.");
    EXPECT_EQ(driver.boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(driver.boxes[0].title, "ZUB Player Editor");
    EXPECT_NE(driver.boxes[1].text.indexOf(QStringLiteral("35")), -1);
    EXPECT_EQ(driver.boxes[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(driver.boxes[2].text.toStdString(), "Cannot create file " + nowhere + ".");
    EXPECT_EQ(driver.boxes[2].icon, QMessageBox::Critical);
}

TEST_F(EditSession, CommandsThatMoveTheSelectionLeaveTheFieldsAlone) {
    load(teamPath);

    // Remove the pitcher of slot 11, then add a slot at the end.
    clickLine(f.ListBox1, 12);
    QTest::mouseClick(f.RadioButton3, Qt::LeftButton);
    clickLine(f.ListBox1, 12);
    const std::string shown = f.MaskEdit2->fieldText();
    QTest::mouseClick(f.Button10, Qt::LeftButton);
    EXPECT_EQ(app.lines().size(), 36u);
    EXPECT_EQ(f.ListBox1->itemIndex(), 12);
    EXPECT_EQ(f.MaskEdit2->fieldText(), shown);

    QTest::mouseClick(f.Button2, Qt::LeftButton);
    ASSERT_EQ(app.lines().size(), 37u);
    EXPECT_EQ(app.lines()[36], "35" + std::string(96, ' '));
    EXPECT_EQ(f.ListBox1->itemIndex(), 36);
    EXPECT_EQ(f.MaskEdit2->fieldText(), shown);

    // Reorder closes the gap: the numbers run 01 to 34 again.
    QTest::mouseClick(f.Button11, Qt::LeftButton);
    EXPECT_EQ(app.lines()[36].substr(0, 2), "34");
    EXPECT_EQ(app.lines()[12].substr(0, 2), "11");
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(EditSession, ClearLineAndClearAll) {
    load(teamPath);

    clickLine(f.ListBox1, 1);
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    EXPECT_EQ(app.lines()[1], "01" + std::string(96, ' '));
    EXPECT_EQ(f.MaskEdit2->fieldText(), std::string(18, ' '));
    EXPECT_EQ(f.MaskEdit20->fieldText(), "N");

    QTest::mouseClick(f.Label11, Qt::LeftButton);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    LineList blank;
    buildBlankRoster(blank, "ERR");
    EXPECT_EQ(app.lines(), blank.lines());
    EXPECT_EQ(f.MaskEdit20->fieldText(), " ");
    EXPECT_EQ(f.ListBox1->itemIndex(), -1);
    EXPECT_FALSE(f.Button1->isEnabled());
    // Enter with Apply disabled does nothing.
    QTest::keyClick(f.MaskEdit2, Qt::Key_Return);
    EXPECT_EQ(app.lines(), blank.lines());
    EXPECT_TRUE(driver.boxes.empty());
}

} // namespace

namespace {

TEST_F(EditSession, EnterOnAHeaderLineChangesNothingAndAPlayerLineEnablesApplyAgain) {
    load(teamPath);
    const std::vector<std::string> loaded = app.lines();

    for (int header : {0, 10, 25}) {
        SCOPED_TRACE(header);
        clickLine(f.ListBox1, header);
        EXPECT_FALSE(f.Button1->isEnabled());
        QTest::keyClick(f.ListBox1, Qt::Key_Return);
        EXPECT_EQ(app.lines(), loaded);
        clickLine(f.ListBox1, header + 1);
        EXPECT_TRUE(f.Button1->isEnabled());
    }
    EXPECT_TRUE(driver.boxes.empty());
}

TEST_F(EditSession, FileDialogsStartInTheStartFolderAndRememberTheirOwnNames) {
    QString offered;
    QString folder;
    auto look = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        folder = dialog->directory().absolutePath();
        dialog->reject();
    };

    driver.expect(look);
    QTest::mouseClick(f.Button7, Qt::LeftButton);
    EXPECT_EQ(folder, f.StartDir);
    EXPECT_EQ(QFileInfo(offered).fileName(), "Untitled");

    load(teamPath);
    driver.expect(look);
    QTest::mouseClick(f.Button6, Qt::LeftButton);
    EXPECT_EQ(QDir(folder).filePath(offered).toStdString(), teamPath);
    // Loading changed nothing in the Save dialog.
    driver.expect(look);
    QTest::mouseClick(f.Button7, Qt::LeftButton);
    EXPECT_EQ(QFileInfo(offered).fileName(), "Untitled");
    EXPECT_TRUE(driver.allUsed());
}

TEST_F(EditSession, FileDialogsWriteNothingIntoTheUsersFolders) {
    // Run again by itself in a second process whose home and configuration
    // folders are new and empty: there it loads the team and saves it.
    const QString saveTo = qEnvironmentVariable("ZUB_TEST_SAVE_TO");
    if (!saveTo.isEmpty()) {
        load(teamPath);
        save(saveTo.toStdString());
        EXPECT_TRUE(driver.allUsed());
        EXPECT_TRUE(driver.boxes.empty());
        return;
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("config")));
    const std::string saved = dir.filePath(QStringLiteral("saved.dat")).toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("ZUB_TEST_SAVE_TO"), QString::fromStdString(saved));
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(self->test_suite_name()),
                          QString::fromLatin1(self->name()))});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    // The dialogs did their work: the loaded team came back through Save.
    EXPECT_EQ(readBytes(saved), withCrLf(sampleTeamLines()));
    QStringList written;
    QDirIterator found(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        written << found.next();
    EXPECT_EQ(written.join(QLatin1Char('\n')).toStdString(),
              home.filePath(QStringLiteral("config")).toStdString());
}

TEST_F(EditSession, TheLoadDialogShowsTeamFilesInAnyLetterCase) {
    for (const char* name : {"upper.DAT", "mixed.Dat", "other.txt"})
        writeBytes(dir.filePath(QString::fromLatin1(name)).toStdString(), "*\r\n");
    QStringList shown;
    driver.expect([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        dialog->setDirectory(dir.path());
        QDir folder(dir.path());
        shown = folder.entryList(dialog->nameFilters()
                                     .value(0)
                                     .section(QLatin1Char('('), 1)
                                     .chopped(1)
                                     .split(QLatin1Char(' ')),
                                 QDir::Files, QDir::Name);
        dialog->reject();
    });
    QTest::mouseClick(f.Button6, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList({"cubs.dat", "mixed.Dat", "upper.DAT"}));
}

} // namespace
