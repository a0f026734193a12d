// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The Windows tests' helpers: handles that another program would hold, a
// named pipe whose server never answers, a watchdog for steps that could
// wait for good, files' marks, long-form paths, and the small disk of the
// full-disk cases.

#include "TeamFileFixture.h"

#include <functional>
#include <utility>

#include <windows.h>

namespace zub {

// A handle, closed when it goes.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    Handle(Handle&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Handle() { reset(); }

    bool valid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    void reset() {
        if (valid())
            ::CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    HANDLE m_handle = nullptr;
};

// A case whose current folder is its own, so a relative name is made, if at
// all, where the case looks.
class TeamFileInItsFolderTest : public TeamFileTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    fs::path m_current;
};

// `path` opened for reading as another program would, sharing only `share`
// (FILE_SHARE_... flags) with everybody else.
Handle holdOpen(const fs::path& path, DWORD share);

// A named pipe whose server never answers: a client can open it, and would
// then wait for good for a byte. Made fresh for each case.
class SilentPipe {
public:
    SilentPipe();
    // The pipe's name after \\.\pipe\.
    const std::string& name() const { return m_name; }
    bool made() const { return m_server.valid(); }
    // Whether a client has opened the pipe (and perhaps closed it again).
    bool clientCame();

private:
    std::string m_name;
    Handle m_server;
};

// What `action` ended with: "no error", the text of the Error it threw, or,
// when it has not returned after 20 seconds, a text that says so. It runs on
// a thread of its own, which is left waiting if it hangs, so the case fails
// instead of the run; give it copies, not references into the case.
std::string outcomeWithin(std::function<void()> action);

// A new folder of a name of its own in `parent`; empty when none could be
// made.
fs::path makeFolderIn(const fs::path& parent);

// The \\?\ form of an absolute path, which the test's own file calls need
// for paths over 260 characters.
fs::path longForm(const fs::path& path);
// Makes `relative`'s folders below `dir`, whatever their length.
void makeFolders(const fs::path& dir, const fs::path& relative);

// Every entry below `dir` with its attributes (read-only, hidden, system,
// ...), to show with snapshot() that a case changed nothing.
std::map<std::string, DWORD> marks(const fs::path& dir);

// The folder that ZUB_TEST_FULL_DISK names, on a small disk that a test may
// fill; empty when the variable is not set.
fs::path fullDiskFolder();

} // namespace zub
