// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Writing team files on a real file system: every byte, the whole old
// content replaced. What a replaced file keeps of the old one is the
// system's: WriteTeamFileTestPosix.cpp, WriteTeamFileTestWin32.cpp.
#include "WriteTeamFile.h"

#include "ReadTeamFile.h"
#include "TeamFileFixture.h"

namespace zub {
namespace {

TEST_F(TeamFileTest, RoundTripKeepsEveryByte) {
    const std::vector<std::string> lines = {
        "*                           AB Hit",
        "",
        "01    \t9 Nam\xe9 \x80\x81\xff  ",
        "  ",
        kLongest,
    };
    const fs::path file = dir / "team.dat";
    const std::string path = utf8(file);
    writeTeamFile(path, lines);

    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size();
    const std::string bytes = readBytes(file).value();
    EXPECT_EQ(bytes.size(), total + 2 * lines.size());
    EXPECT_EQ(bytes, joinCrLf(lines));
    EXPECT_EQ(readTeamFile(path), lines);
}

TEST_F(TeamFileTest, WritingReplacesTheWholeOldContent) {
    const fs::path file = dir / "team.dat";
    const std::string path = utf8(file);
    writeBytes(file, std::string(5000, 'o'));

    writeTeamFile(path, {"a"});
    EXPECT_EQ(readBytes(file), "a\r\n");

    writeTeamFile(path, {});
    EXPECT_EQ(readBytes(file), "");
    EXPECT_EQ(readTeamFile(path), std::vector<std::string>{});
}

TEST_F(TeamFileTest, BlankRosterIsTheHandMadeFile) {
    const fs::path file = dir / "blank.dat";
    const std::string path = utf8(file);
    writeTeamFile(path, blankRoster());

    const std::optional<std::string> expected =
        readBytes(fs::path(ZUB_TEST_DATA_DIR) / "teamfile_blank.dat");
    ASSERT_TRUE(expected.has_value());
    const std::string written = readBytes(file).value();
    EXPECT_EQ(written.size(), 3442u);
    EXPECT_EQ(written, *expected);
    EXPECT_EQ(readTeamFile(path), blankRoster());
}

} // namespace
} // namespace zub
