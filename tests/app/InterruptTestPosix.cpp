// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The editor, as a program, takes Ctrl+C, SIGTERM and SIGHUP to remove the
// new file of a save in progress (the handler zub-team's tests try on a long
// save), and still ends by the signal.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <signal.h>

namespace {

// The signals the process catches, as Linux lists them; none elsewhere.
unsigned long long caughtSignals(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

TEST(Interrupt, TheEditorCatchesTheInterruptsAndEndsByThem) {
    if (!QFile::exists(QStringLiteral("/proc/self/status")))
        GTEST_SKIP() << "no /proc to see the handlers in";
    QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZUB_EDITOR_BINARY), {});
        ASSERT_TRUE(program.waitForStarted(20000));
        const unsigned long long wanted =
            (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1)) | (1ull << (SIGHUP - 1));
        unsigned long long caught = 0;
        for (int wait = 0; wait < 2000 && (caught & wanted) != wanted; ++wait) {
            QThread::msleep(10);
            caught = caughtSignals(program.processId());
        }
        EXPECT_EQ(caught & wanted, wanted) << std::hex << caught;
        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    }
}

} // namespace
