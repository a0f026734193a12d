// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The program itself, run as a command by the start-up tests.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace zub::test {

// Runs the program with `arguments` to its end, in the tests' environment
// without any variable that names a display.
inline bool runWithoutDisplay(QProcess& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZUB_EDITOR_BINARY), arguments);
    return program.waitForFinished(20000);
}

} // namespace zub::test
