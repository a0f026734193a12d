// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Reading team files on a POSIX system: a named pipe refused by start-up's
// read ahead, a file that reports no size.
#include "ReadTeamFile.h"

#include "Errors.h"
#include "TeamFileFixturePosix.h"
#include "TeamFileReadAhead.h"

#include <cerrno>

#include <sys/stat.h>

namespace zub {
namespace {

// Start-up's read ahead fails as the read itself would, when the lines are
// taken, and never waits on a pipe.
TEST_F(TeamFileTest, AReadAheadRefusesAsTheReadDoes) {
    const fs::path missing = dir / "missing.dat";
    const fs::path pipe = namedPipe(dir / "pipe.dat", false);
    for (const fs::path& path : {missing, pipe}) {
        TeamFileReadAhead ahead(path.string());
        try {
            ahead.take();
            ADD_FAILURE() << "no error for " << path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + path.string());
        }
    }
}

// A file is read to its end, not to the size it reports, also when it
// reports no size at all (as /proc files do).
TEST_F(TeamFileTest, ReadsAFileThatReportsNoSizeToItsEnd) {
    // The text ends at the NUL after the program's name.
    struct stat st;
    ASSERT_EQ(::stat("/proc/self/cmdline", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    EXPECT_EQ(readTeamFile("/proc/self/cmdline"),
              std::vector<std::string>{program_invocation_name});
}

} // namespace
} // namespace zub
