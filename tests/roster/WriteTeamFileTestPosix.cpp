// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Writing team files on a POSIX system: the old file replaced by a new one
// through a rename, its mode, owner and group kept, symlinks kept and their
// target written.
#include "WriteTeamFile.h"

#include "TeamFileFixturePosix.h"

#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace zub {
namespace {

// A reader that opened the old file keeps the old content: the new file is
// put in place by a rename, never by rewriting the old one.
TEST_F(TeamFileTest, OldFileIsReplacedNotRewritten) {
    const fs::path path = dir / "team.dat";
    writeBytes(path, "old\r\n");
    std::ifstream reader(path, std::ios::binary);

    writeTeamFile(path.string(), {"new"});

    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "old\r\n");
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST_F(TeamFileTest, ReplacedFileKeepsModeOwnerAndGroup) {
    const fs::path path = dir / "team.dat";
    writeBytes(path, "old\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // As root the file is given away, so keeping the owner is seen.
    ownByTester(path);
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    writeTeamFile(path.string(), {"new"});

    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST_F(TeamFileTest, NewFileTakesModeFromUmask) {
    const mode_t saved = ::umask(027);
    writeTeamFile((dir / "team.dat").string(), {"new"});
    ::umask(saved);

    struct stat st;
    ASSERT_EQ(::stat((dir / "team.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A relative link to an absolute link to the file: both links stay, the file
// gets the new content, and no temporary file is left in either folder.
TEST_F(TeamFileTest, SymlinksStayAndTheirTargetIsWritten) {
    fs::create_directory(dir / "real");
    const fs::path file = dir / "real" / "team.dat";
    writeBytes(file, "old\r\n");
    fs::create_symlink(file, dir / "real" / "absolute.dat");
    fs::create_symlink("real/absolute.dat", dir / "link.dat");

    writeTeamFile((dir / "link.dat").string(), {"new"});

    EXPECT_EQ(snapshot(dir), (std::map<std::string, std::string>{
                                 {"link.dat", "-> real/absolute.dat"},
                                 {"real", "<folder>"},
                                 {"real/absolute.dat", "-> " + file.string()},
                                 {"real/team.dat", "new\r\n"},
                             }));
}

} // namespace
} // namespace zub
