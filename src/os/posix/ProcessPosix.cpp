// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The running program on a POSIX system (Linux, the BSDs, macOS).
#include "Process.h"

#include "UnfinishedSaves.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace zub {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

void writeStandardOutput(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void useBinaryStandardOutput() {}

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

void removeFile(const char* path) {
    ::unlink(path);
}

// A millisecond at a time, a second at most: a save on another thread is
// making its file (with these signals held back there, so it goes on).
bool pauseBriefly() {
    static std::atomic<int> s_pauses{0}; // counted by whichever handler runs
    const timespec millisecond{0, 1000000};
    ::nanosleep(&millisecond, nullptr);
    return s_pauses.fetch_add(1) < 1000;
}

// Only async-signal-safe calls: unlink, nanosleep, sigaction, raise.
extern "C" void endOnInterrupt(int signal) {
    const int saved = errno;
    unfinished::removeAll(removeFile, pauseBriefly);
    // Ended as the signal would have ended it, for the shell and the parent
    // to see: the signal is held back until this handler returns, then acts.
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
    errno = saved;
}

} // namespace

void cleanUpSavesOnInterrupt() {
    struct sigaction action = {};
    action.sa_handler = endOnInterrupt;
    // One handler at a time on a thread, whichever of the three comes.
    sigemptyset(&action.sa_mask);
    for (const int signal : kInterrupts)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (const int signal : kInterrupts) {
        struct sigaction before;
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

void reportStartFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// The display libraries (libxcb, libwayland) print some of their complaints on
// standard error themselves, so standard error goes into a file meanwhile.
struct StartupMessages::State {
    std::FILE* file = nullptr; // standard error's stand-in
    int saved = -1;            // standard error while the file stands in
};

StartupMessages::StartupMessages() : m_state(std::make_unique<State>()) {
    m_state->file = std::tmpfile();
    std::fflush(stderr);
    m_state->saved = ::dup(STDERR_FILENO);
    if (!m_state->file || m_state->saved < 0 || ::dup2(::fileno(m_state->file), STDERR_FILENO) < 0)
        release();
}

StartupMessages::~StartupMessages() {
    if (m_state->saved >= 0)
        std::fputs(release().c_str(), stderr);
}

void StartupMessages::say(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::string StartupMessages::release() {
    std::string said;
    std::fflush(stderr);
    State& state = *m_state;
    if (state.saved >= 0) {
        ::dup2(state.saved, STDERR_FILENO);
        ::close(state.saved);
        state.saved = -1;
    }
    if (state.file) {
        std::rewind(state.file);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, state.file)) > 0;)
            said.append(buffer, n);
        std::fclose(state.file);
        state.file = nullptr;
    }
    return said;
}

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

std::string commandLineWord(const std::string& word) {
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("./_-:").find(c) != std::string_view::npos;
    });
    if (plain)
        return word;
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace zub
