// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What the team file tests share: a fresh temporary folder a test, reachable
// by the unprivileged user the permission cases run as; files written and
// read as bytes; a folder's entries with their content; named pipes.

#include "TeamTextSplitter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zub {

namespace fs = std::filesystem;

// "nobody": the user the permission cases run as when the tests run as root.
inline constexpr uid_t kTesterId = 65534;

bool runningAsRoot();
// Gives a path to the tester when running as root (no-op otherwise).
void ownByTester(const fs::path& path);

void writeBytes(const fs::path& path, const std::string& bytes);
std::optional<std::string> readBytes(const fs::path& path);
// Every entry below `dir` with its content, so a comparison shows both a
// changed file and a temporary file left behind.
std::map<std::string, std::string> snapshot(const fs::path& dir);
std::string joinCrLf(const std::vector<std::string>& lines);
std::vector<std::string> blankRoster();

// A named pipe; with `held`, the test holds it open for reading and writing,
// so it has a writer that sends nothing and a reader that takes nothing.
fs::path namedPipe(const fs::path& path, bool held);

inline const std::string kLongest(kMaxLineLength, 'x');

// A temporary folder per test, reachable by the unprivileged tester.
class TeamFileTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path dir;
};

} // namespace zub
