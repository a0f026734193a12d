// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// What the team file tests share: a fresh temporary folder a test; files
// written and read as bytes; a folder's entries with their content. What
// differs between systems is in TeamFileFixturePosix.h and
// TeamFileFixtureWin32.h.

#include "PathText.h"
#include "TeamTextSplitter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zub {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes);
std::optional<std::string> readBytes(const fs::path& path);
// Every entry below `dir` with its content, named by its UTF-8 path with '/'
// between the names, so a comparison shows both a changed file and a
// temporary file left behind. The system's own listing: on Windows
// std::filesystem cannot list a folder whose path is over 260 characters.
std::map<std::string, std::string> snapshot(const fs::path& dir);
std::string joinCrLf(const std::vector<std::string>& lines);
std::vector<std::string> blankRoster();

inline const std::string kLongest(kMaxLineLength, 'x');

// The system's part of the fixture: a new folder for a case, and its
// removal with whatever a case left in it (files held open, marks or rights
// that keep entries from being deleted, names only the system's own calls
// can delete).
fs::path makeTestFolder();
void removeTestFolder(const fs::path& dir);

// A temporary folder per test (on POSIX systems reachable by the
// unprivileged tester).
class TeamFileTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path dir;
};

} // namespace zub
