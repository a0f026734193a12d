// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// The running program on a POSIX system (Linux, the BSDs, macOS).
#include "Process.h"

#include <cstdio>
#include <cstdlib>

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

} // namespace zub
