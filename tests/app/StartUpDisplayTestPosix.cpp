// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Start-up on a system where the display is named in the environment: none
// named, or one named that is not there.

#include "ProgramRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zub::test;

namespace {

// Runs the editor as a separate process with no display it can open, and checks that it gives up
// with exit status 1 and a message on standard error. The first two tests go through
// runWithoutDisplay. The last builds its own environment, because it has to name a display that
// does not exist. Each asserts the run itself first, as the exit code and output mean nothing
// without it.
TEST(StartUp, WithoutADisplaySaysSoAndExitsWithOne) {
    QProcess program;
    // Qt's offscreen platform needs no display, so a program that let Qt act on these arguments
    // could start instead of exiting with 1.
    ASSERT_TRUE(
        runWithoutDisplay(program, {QStringLiteral("-platform"), QStringLiteral("offscreen")}));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("graphical display"))) << err.toStdString();
}

struct FileNameCase {
    const char* name;
    QStringList arguments;
};

// Part of a team file's name, so the program wants a display for its window.
const FileNameCase kFileNames[] = {
    {"HelpWithAnotherArgument", {"--help", "me.dat"}},
    {"VersionAfterAnotherArgument", {"my", "--version"}},
    {"HelpBehindAFolder", {"./--help"}},
    {"ShortHelp", {"-h"}},
};

class FileName : public ::testing::TestWithParam<FileNameCase> {};

// The empty standard output shows that no help or version text was printed: "--help" with "me.dat"
// counts as the name "--help me.dat".
TEST_P(FileName, IsNoQuestion) {
    QProcess program;
    ASSERT_TRUE(runWithoutDisplay(program, GetParam().arguments));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
    EXPECT_TRUE(program.readAllStandardError().contains("needs a graphical display"));
}

INSTANTIATE_TEST_SUITE_P(Arguments, FileName, ::testing::ValuesIn(kFileNames),
                         [](const auto& info) { return std::string(info.param.name); });

struct DisplayCase {
    const char* name;
    const char* variable;
    const char* value;
    // How the single line on standard error must begin.
    const char* says;
};

// Displays named but not there: the program runs Qt, which cannot open them.
const DisplayCase kDisplayCases[] = {
    {"NoWaylandCompositor", "WAYLAND_DISPLAY", "zub-no-such-display",
     "zub-player-editor: cannot open the display: cannot connect to the Wayland display"},
    {"NoXServer", "DISPLAY", ":987",
     "zub-player-editor: cannot open the display: cannot connect to the X display :987"},
};

class DisplayNotThere : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayNotThere, OneLineSaysWhyAndTheExitStatusIsOne) {
    QTemporaryDir runtimeDir;
    // Starts empty, so a DISPLAY or WAYLAND_DISPLAY of the session running the tests cannot reach
    // the program; only the case's own variable does.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // Wayland looks up a display name as a socket in this directory, which is new and empty.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    environment.insert(QString::fromLatin1(GetParam().variable),
                       QString::fromLatin1(GetParam().value));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZUB_EDITOR_BINARY), {});
    // False if the program did not start or still runs after 20 seconds.
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QString::fromLatin1(GetParam().says))) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayNotThere, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
