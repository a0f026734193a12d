// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TeamFileFixture.h"

#include "BlankRoster.h"
#include "LineList.h"

#include <fstream>
#include <iterator>

namespace zub {

// Reads and writes raw bytes, builds roster text and gives each test its folder in the ways that
// are the same on every system; makeTestFolder() and removeTestFolder() do the system's part.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::optional<std::string> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, an empty one an empty string.
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    // The last line gets an ending too: "a", "b" gives "a\r\nb\r\n".
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::vector<std::string> blankRoster() {
    LineList roster;
    buildBlankRoster(roster, "DEF");
    return roster.lines();
}

void TeamFileTest::SetUp() {
    dir = makeTestFolder();
    ASSERT_FALSE(dir.empty());
}

void TeamFileTest::TearDown() {
    removeTestFolder(dir);
}

} // namespace zub
