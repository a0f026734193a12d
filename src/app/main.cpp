// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Program start: the application, its three windows and the event loop.

#include "AppIcon.h"
#include "AppId.h"
#include "CommandLineAnswer.h"
#include "DisplayFailure.h"
#include "ParamFile.h"
#include "Process.h"
#include "TApplication.h"
#include "ttAbout.h"
#include "ttHome.h"
#include "ttSwitch.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

zub::StartupMessages* s_startupMessages = nullptr;

// Qt gives up with a fatal message when it cannot reach the display; say why
// in one line and leave with status 1 instead of aborting.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string said = s_startupMessages ? s_startupMessages->release() : std::string();
        zub::reportStartFailure(zub::displayFailureLine(said));
        std::_Exit(1);
    }
    if (type != QtDebugMsg && type != QtInfoMsg && s_startupMessages)
        s_startupMessages->say(message.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // Closed by Ctrl+C, SIGTERM or SIGHUP (the end of a session) during a
    // Save, the program leaves the old file as it was and nothing beside it.
    zub::cleanUpSavesOnInterrupt();
    // Every argument is part of the team file's name, "-style" and "-platform"
    // included, so Qt is handed none of them. Only --help or --version alone
    // is a question, answered at once and without a display.
    std::vector<std::string> arguments = zub::commandLineArguments(argc, argv);
    if (const std::optional<std::string> answer = zub::commandLineAnswer(arguments)) {
        zub::writeStandardOutput(*answer);
        return 0;
    }
    if (!zub::displayNamed()) {
        zub::reportStartFailure(
            "zub-player-editor: needs a graphical display (set DISPLAY or WAYLAND_DISPLAY)");
        return 1;
    }
    // A large team file takes about as long to read as Qt takes to start, so
    // the two go on at once.
    std::unique_ptr<zub::TeamFileReadAhead> readAhead = zub::readParamFileAhead(arguments);

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    auto said = std::make_unique<zub::StartupMessages>();
    s_startupMessages = said.get();
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(previous);
    s_startupMessages = nullptr;
    said.reset();

    zub::TApplication application(QStringLiteral("ZUB Player Editor"));
    QApplication::setWindowIcon(zub::appIcon());
    // Ties the windows to the installed launcher entry, for its name and icon
    // in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZUB_APP_ID));
    try {
        zub::Form1 = new zub::TForm1(std::move(arguments), std::move(readAhead));
        zub::Form2 = new zub::TForm2(zub::Form1);
        zub::Form3 = new zub::TForm3(zub::Form1);
    } catch (const std::exception& error) {
        application.showError(error);
        return 0;
    }
    zub::Form1->show();
    app.exec();
    delete zub::Form1;
    return 0;
}
