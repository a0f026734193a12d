// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Team files that cannot be read or written on a POSIX system: each case
// reports its error and changes nothing. The permission cases run in a child
// process as an unprivileged user, since root passes every permission check.
#include "ReadTeamFile.h"
#include "WriteTeamFile.h"

#include "Errors.h"
#include "TeamFileFixturePosix.h"

#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zub {
namespace {

enum class Operation { Read, Write };
// Tester: the unprivileged user when the tests run as root, else the user
// running them.
enum class RunAs { Self, Tester };

const std::string kOldBytes = "old content\r\n";

fs::path oldFile(const fs::path& path, mode_t mode) {
    writeBytes(path, kOldBytes);
    ::chmod(path.c_str(), mode);
    return path;
}

struct FailureCase {
    const char* name;
    Operation operation;
    RunAs runAs;
    // Sets up the situation in the case's folder; gives the file name to use.
    std::function<fs::path(const fs::path& dir)> setup;
    // The message with "%s" for the file name, and the system's reason after
    // a colon, as zub-team says it.
    std::string message;
    // The situation needs a file of another user, which only root can make.
    bool needsRoot = false;
    // RLIMIT_FSIZE of the child, 0 for none.
    rlim_t fileSizeLimit = 0;
};

const FailureCase kFailureCases[] = {
    {"OpenMissing", Operation::Read, RunAs::Self,
     [](const fs::path& d) { return d / "missing.dat"; },
     "Cannot open file %s: No such file or directory"},
    {"OpenFolder", Operation::Read, RunAs::Self,
     [](const fs::path& d) {
         fs::create_directory(d / "folder.dat");
         return d / "folder.dat";
     },
     "Cannot open file %s: Is a directory"},
    {"OpenNoReadPermission", Operation::Read, RunAs::Tester,
     [](const fs::path& d) {
         const fs::path path = oldFile(d / "team.dat", 0200);
         ownByTester(path);
         return path;
     },
     "Cannot open file %s: Permission denied"},
    {"CreateFolderMissing", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return d / "missing" / "team.dat"; },
     "Cannot create file %s: No such file or directory"},
    {"CreatePathIsFolder", Operation::Write, RunAs::Self,
     [](const fs::path& d) {
         fs::create_directory(d / "folder.dat");
         return d / "folder.dat";
     },
     "Cannot create file %s: Is a directory"},
    {"CreateFolderNotWritable", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         fs::create_directory(d / "locked");
         const fs::path path = oldFile(d / "locked" / "team.dat", 0644);
         ownByTester(path);
         ownByTester(d / "locked");
         ::chmod((d / "locked").c_str(), 0555);
         return path;
     },
     "Cannot create file %s: Permission denied"},
    // Refused also to root, which could write it: the owner-write bit decides.
    {"CreateReadOnlyFile", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return oldFile(d / "team.dat", 0444); },
     "Cannot create file %s: Permission denied"},
    {"CreateReadOnlyFileAsTester", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         const fs::path path = oldFile(d / "team.dat", 0444);
         ownByTester(path);
         return path;
     },
     "Cannot create file %s: Permission denied"},
    // Writable by its owner only, in a folder the tester may write: only the
    // access check stops the rename that would replace it.
    {"CreateOtherUsersFile", Operation::Write, RunAs::Tester,
     [](const fs::path& d) { return oldFile(d / "team.dat", 0644); },
     "Cannot create file %s: Permission denied", true},
    // Anyone may write the file, but in a sticky folder only its owner may
    // replace it: the final rename is refused.
    {"CreateStickyFolderRenameRefused", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         fs::create_directory(d / "shared");
         ::lchown((d / "shared").c_str(), 0, 0);
         ::chmod((d / "shared").c_str(), 01777);
         return oldFile(d / "shared" / "team.dat", 0666);
     },
     "Cannot create file %s: Operation not permitted", true},
    // Only a regular file is read or replaced: a named pipe would keep the
    // open or the read waiting for good, whether or not a writer or a reader
    // holds its other end, and a device is no team file. Neither is opened.
    {"OpenPipeWithoutWriter", Operation::Read, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", false); },
     "Cannot open file %s: Not a regular file"},
    {"OpenPipeWithSilentWriter", Operation::Read, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", true); },
     "Cannot open file %s: Not a regular file"},
    {"OpenSymlinkToPipe", Operation::Read, RunAs::Self,
     [](const fs::path& d) {
         fs::create_symlink(namedPipe(d / "pipe.dat", true), d / "link.dat");
         return d / "link.dat";
     },
     "Cannot open file %s: Not a regular file"},
    {"OpenCharacterDevice", Operation::Read, RunAs::Self,
     [](const fs::path&) { return fs::path("/dev/null"); },
     "Cannot open file %s: Not a regular file"},
    {"CreateOnPipeWithoutReader", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", false); },
     "Cannot create file %s: Not a regular file"},
    {"CreateOnPipeWithReader", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", true); },
     "Cannot create file %s: Not a regular file"},
    {"CreateOnCharacterDevice", Operation::Write, RunAs::Self,
     [](const fs::path&) { return fs::path("/dev/null"); },
     "Cannot create file %s: Not a regular file"},
    // The tester's own file, of a group the tester is not in: the new file
    // cannot take that group, so the old one is kept as it is.
    {"CreateGroupCannotBeKept", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         const fs::path path = oldFile(d / "team.dat", 0664);
         ::lchown(path.c_str(), kTesterId, 0);
         return path;
     },
     "Cannot create file %s: Operation not permitted", true},
    {"StreamWriteErrorKeepsOldFile", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return oldFile(d / "team.dat", 0644); },
     "Stream write error: File too large", false, 2048},
    {"StreamWriteErrorLeavesNoNewFile", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return d / "new.dat"; }, "Stream write error: File too large", false,
     2048},
};

// Runs `action` in a child process, as the tester if asked, and gives back
// the message of the error it threw ("no error" when it threw none).
std::string runInChild(const std::function<void()>& action, RunAs runAs, rlim_t fileSizeLimit) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        ::close(channel[0]);
        // An operation that waits for good fails the case instead of the run.
        ::alarm(20);
        std::string result;
        bool ready = true;
        if (runAs == RunAs::Tester && runningAsRoot())
            ready = ::setgroups(0, nullptr) == 0 &&
                    ::setresgid(kTesterId, kTesterId, kTesterId) == 0 &&
                    ::setresuid(kTesterId, kTesterId, kTesterId) == 0;
        if (fileSizeLimit != 0) {
            // A full disk: write fails with EFBIG instead of a signal.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ready = ready && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
        if (!ready) {
            result = "could not become the tester";
        } else {
            try {
                action();
                result = "no error";
            } catch (const Error& e) {
                result = e.what() + (e.reason().empty() ? "" : ": " + e.reason());
            } catch (...) {
                result = "unexpected exception";
            }
        }
        const char* p = result.data();
        std::size_t left = result.size();
        while (left > 0) {
            const ssize_t n = ::write(channel[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "child ended by signal " + std::to_string(WTERMSIG(status));
    return result;
}

void PrintTo(const FailureCase& row, std::ostream* os) {
    *os << row.name;
}

class TeamFileFailureTest : public TeamFileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(TeamFileFailureTest, ReportsAndChangesNothing) {
    const FailureCase& row = GetParam();
    if (row.needsRoot && !runningAsRoot())
        GTEST_SKIP() << "needs a file of another user, which only root can set up";
    ownByTester(dir);
    const std::string path = row.setup(dir).string();
    const auto before = snapshot(dir);

    const std::string outcome = runInChild(
        [&] {
            if (row.operation == Operation::Read)
                readTeamFile(path);
            else
                writeTeamFile(path, blankRoster());
        },
        row.runAs, row.fileSizeLimit);

    std::string expected = row.message;
    if (const std::size_t at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, path);
    EXPECT_EQ(outcome, expected);
    // Old bytes unchanged and no temporary file left.
    EXPECT_EQ(snapshot(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamFileFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only root may give a file away: the tester, who may write root's file,
// saves it and becomes its owner; its group and permission bits stay.
TEST_F(TeamFileTest, SavingAnotherUsersFileKeepsGroupAndMode) {
    if (!runningAsRoot())
        GTEST_SKIP() << "needs a file of another user, which only root can set up";
    ownByTester(dir);
    const fs::path path = oldFile(dir / "team.dat", 0666);
    ASSERT_EQ(::lchown(path.c_str(), 0, kTesterId), 0);

    EXPECT_EQ(runInChild([&] { writeTeamFile(path.string(), {"new"}); }, RunAs::Tester, 0),
              "no error");

    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kTesterId);
    EXPECT_EQ(st.st_gid, kTesterId);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(readBytes(path), "new\r\n");
}

} // namespace
} // namespace zub
