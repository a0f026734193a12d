// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Saving any roster and reading the file again gives the same lines, through
// a real file and through the in-memory cutting alike.
#include "ReadTeamFile.h"
#include "TeamTextSplitter.h"
#include "WriteTeamFile.h"

#include "RosterGenerators.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;

namespace zub {
namespace {

std::string joinedWithCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

RC_GTEST_PROP(TeamFileProperty, SaveThenLoadGivesTheSameLines, ()) {
    const std::vector<std::string> lines = *test::anyRoster();
    const fs::path file =
        fs::temp_directory_path() / ("zub-property-" + std::to_string(::getpid()) + ".dat");
    writeTeamFile(file.string(), lines);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string> read = readTeamFile(file.string()).lines();
    fs::remove(file);

    RC_ASSERT(bytes == joinedWithCrLf(lines));
    RC_ASSERT(read == lines);
    RC_ASSERT(splitTeamText(bytes, "x.dat").lines() == lines);
}

} // namespace
} // namespace zub
