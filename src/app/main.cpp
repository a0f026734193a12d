// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Program start: the application, its three windows and the event loop.

#include "AppIcon.h"
#include "AppId.h"
#include "TApplication.h"
#include "ttAbout.h"
#include "ttHome.h"
#include "ttSwitch.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

void needDisplay() {
    std::fputs("zub-player-editor: needs a graphical display (set DISPLAY or WAYLAND_DISPLAY)\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt gives up with a fatal message when it cannot reach the display; say so
// in one line and leave with status 1 instead of aborting.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        needDisplay();
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    // Every argument is part of the team file's name, "-style" and "-platform"
    // included, so Qt is handed none of them.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!hasDisplay())
        needDisplay();

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(previous);

    zub::TApplication application(QStringLiteral("ZUB Player Editor"));
    QApplication::setWindowIcon(zub::appIcon());
    // Ties the windows to the installed launcher entry, for its name and icon
    // in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZUB_APP_ID));
    try {
        zub::Form1 = new zub::TForm1(std::move(arguments));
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
