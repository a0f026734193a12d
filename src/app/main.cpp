// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Program start: the application, its three windows and the event loop.

#include "AppIcon.h"
#include "AppId.h"
#include "CommandLineAnswer.h"
#include "DisplayFailure.h"
#include "ParamFile.h"
#include "TApplication.h"
#include "ttAbout.h"
#include "ttHome.h"
#include "ttSwitch.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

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

// While Qt opens the display, stderr goes into a file: Qt's messages and
// those the display libraries print themselves. On success they are passed
// on unchanged; when no display can be opened they become one line that says
// why.
class StderrCapture {
public:
    StderrCapture() : m_file(std::tmpfile()) {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (!m_file || m_saved < 0 || ::dup2(::fileno(m_file), STDERR_FILENO) < 0)
            release();
    }
    ~StderrCapture() {
        if (m_saved >= 0)
            std::fputs(release().c_str(), stderr);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives stderr back; returns what was written to it meanwhile.
    std::string release() {
        std::string said;
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
        if (m_file) {
            std::rewind(m_file);
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
                said.append(buffer, n);
            std::fclose(m_file);
            m_file = nullptr;
        }
        return said;
    }

private:
    std::FILE* m_file;
    int m_saved = -1;
};

StderrCapture* s_startupCapture = nullptr;

// Qt gives up with a fatal message when it cannot reach the display; say why
// in one line and leave with status 1 instead of aborting.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string said = s_startupCapture ? s_startupCapture->release() : std::string();
        std::fprintf(stderr, "%s\n", zub::displayFailureLine(said).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    // Every argument is part of the team file's name, "-style" and "-platform"
    // included, so Qt is handed none of them. Only --help or --version alone
    // is a question, answered at once and without a display.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<std::string> answer = zub::commandLineAnswer(arguments)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    if (!hasDisplay())
        needDisplay();
    // A large team file takes about as long to read as Qt takes to start, so
    // the two go on at once.
    std::unique_ptr<zub::TeamFileReadAhead> readAhead = zub::readParamFileAhead(arguments);

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    auto capture = std::make_unique<StderrCapture>();
    s_startupCapture = capture.get();
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(previous);
    s_startupCapture = nullptr;
    capture.reset();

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
