// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The running program's side of the operating system: its command line, its
// display, its standard output, the messages said while the display is
// opened, and its end by an interrupt. Each system has one file that implements this header
// (posix/ProcessPosix.cpp, win32/ProcessWin32.cpp); CMake builds the one at
// hand, and each keeps its own state in its own file.

#include <memory>
#include <string>
#include <vector>

namespace zub {

// The arguments after the program's own name. On POSIX systems the bytes the
// program was given; on Windows each argument of the system's own (UTF-16)
// command line in UTF-8, since argv holds them in the ANSI code page, which
// loses every character outside it.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Whether a display is named for the window: on POSIX systems DISPLAY,
// WAYLAND_DISPLAY or a Qt platform must be set; Windows always has one.
bool displayNamed();

// Writes `text` to standard output and flushes it. A Windows window program
// has no standard output of its own unless it was redirected; started from a
// console, it writes to that console.
void writeStandardOutput(const std::string& text);

// Standard output takes bytes as they are: a console program that writes a
// file there (CSV with CR LF) must not have Windows turn LF into CR LF.
void useBinaryStandardOutput();

// Makes Ctrl+C, SIGTERM and SIGHUP (on Windows the console's Ctrl+C,
// Ctrl+Break and close) end the program as they would, once the new file of
// every save in progress is removed: the old file stays as it was, and
// nothing is left beside it. A signal the program was started with set to be
// ignored (nohup) stays ignored. Called once, by main, before any save.
void cleanUpSavesOnInterrupt();

// Says, in one line, why the program cannot start: on standard error, and on
// Windows also in a message box, where standard error is seldom seen.
void reportStartFailure(const std::string& line);

// What is said while the display is opened, kept until it is known whether
// the display could be opened: Qt's messages (given through say()) and, on
// POSIX systems, whatever the display libraries print on standard error
// themselves. Destroyed, it passes everything kept on to standard error.
class StartupMessages {
public:
    StartupMessages();
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // One message, without its line end.
    void say(const std::string& message);
    // Everything said since the start, one message a line; after this the
    // messages are no longer kept.
    std::string release();

private:
    struct State; // what the system keeps meanwhile
    std::unique_ptr<State> m_state;
};

// Whether the standard error stream is a terminal (a progress line is for
// a person watching, not for a file or pipe).
bool standardErrorIsTerminal();

// A word of a command for the user to paste into the system's shell: as it
// is where that shell takes it whole, else quoted as that shell quotes (a
// path with spaces; on POSIX systems, any character but a letter, a digit
// and . / _ - :).
std::string commandLineWord(const std::string& word);

} // namespace zub
