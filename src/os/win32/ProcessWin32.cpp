// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The running program on Windows.
#include "Process.h"

#include "UnfinishedSaves.h"
#include "WindowsText.h"

#include <atomic>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

namespace zub {

std::vector<std::string> commandLineArguments(int, char**) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(narrow(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

bool displayNamed() {
    return true;
}

void writeStandardOutput(const std::string& text) {
    // Redirected to a file or a pipe, standard output is there already;
    // otherwise the console the program was started from, if any, takes it.
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stdout);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void useBinaryStandardOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
}

namespace {

void removeFile(const char* path) {
    ::DeleteFileW(widen(path).c_str());
}

// A save on another thread is making its file: a millisecond at a time, a
// second at most.
bool pauseBriefly() {
    static std::atomic<int> s_pauses{0};
    ::Sleep(1);
    return s_pauses.fetch_add(1) < 1000;
}

// Runs on a thread of its own while the program goes on; the system's own
// handler, after it, ends the program.
BOOL WINAPI endOnConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        unfinished::removeAll(removeFile, pauseBriefly);
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace

// A window program has no console, and its handler is never called: its
// window is closed through its own event loop.
void cleanUpSavesOnInterrupt() {
    ::SetConsoleCtrlHandler(endOnConsoleEvent, TRUE);
}

void reportStartFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    ::MessageBoxW(nullptr, widen(line).c_str(), L"ZUB Player Editor", MB_OK | MB_ICONERROR);
}

// Nothing but Qt speaks while a Windows display is opened.
struct StartupMessages::State {
    std::string said;
};

StartupMessages::StartupMessages() : m_state(std::make_unique<State>()) {}

StartupMessages::~StartupMessages() {
    std::fputs(release().c_str(), stderr);
}

void StartupMessages::say(const std::string& message) {
    m_state->said += message;
    m_state->said += '\n';
}

std::string StartupMessages::release() {
    return std::exchange(m_state->said, {});
}

bool standardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

// The command prompt and PowerShell both take a word in double quotes
// whole; a file name holds no double quote to escape.
std::string commandLineWord(const std::string& word) {
    const bool plain =
        !word.empty() && word.find_first_of(" \t&|<>^%()!;,=\"'`$@{}[]#") == std::string::npos;
    return plain ? word : "\"" + word + "\"";
}

} // namespace zub
