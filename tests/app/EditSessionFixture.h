// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// A window to edit in, for the tests of whole edits.

#include "AppSession.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zub::test {

// The program started without a team file, its window shown and active, and
// a team file beside it to load.
class EditSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        teamPath = dir.filePath(QStringLiteral("cubs.dat")).toStdString();
        writeBytes(teamPath, withCrLf(sampleTeamLines()));
        app.show();
    }

    // Clicks "Load" or "Save" and types `path` into its dialog.
    void throughDialog(QPushButton* button, const std::string& path) {
        driver.expect(
            [path](QWidget* dialog) { acceptFileDialog(dialog, QString::fromStdString(path)); });
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void load(const std::string& path) { throughDialog(f.Button6, path); }
    void save(const std::string& path) { throughDialog(f.Button7, path); }

    QTemporaryDir dir;
    std::string teamPath;
    ModalDriver driver;
    AppSession app;
    TForm1& f = app.form();
};

} // namespace zub::test
