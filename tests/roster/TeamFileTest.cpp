// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Team file reading and writing on a real file system, each test in a fresh
// temporary folder. The permission cases run in a child process as an
// unprivileged user, since root passes every permission check.
#include "TeamFile.h"

#include "BlankRoster.h"
#include "Errors.h"
#include "LineList.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zub {
namespace {

// "nobody": the user the permission cases run as when the tests run as root.
constexpr uid_t kTesterId = 65534;

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Gives a path to the tester when running as root (no-op otherwise).
void ownByTester(const fs::path& path) {
    if (runningAsRoot()) {
        ASSERT_EQ(::lchown(path.c_str(), kTesterId, kTesterId), 0) << path;
    }
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::optional<std::string> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every entry below `dir` with its content, so a comparison shows both a
// changed file and a temporary file left behind.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().lexically_relative(dir).string();
        if (entry.is_symlink())
            entries[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_fifo())
            entries[name] = "<pipe>"; // opening it to read could wait for good
        else if (entry.is_directory())
            entries[name] = "<folder>";
        else
            entries[name] = readBytes(entry.path()).value_or("<unreadable>");
    }
    return entries;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::vector<std::string> blankRoster() {
    LineList roster;
    buildBlankRoster(roster, "DEF");
    return roster.lines();
}

// Descriptors a case keeps open until it ends: the other end of a pipe.
std::vector<int>& heldOpen() {
    static std::vector<int> descriptors;
    return descriptors;
}

// A named pipe; with `held`, the test holds it open for reading and writing,
// so it has a writer that sends nothing and a reader that takes nothing.
fs::path namedPipe(const fs::path& path, bool held) {
    if (::mkfifo(path.c_str(), 0666) != 0)
        ADD_FAILURE() << "mkfifo " << path;
    if (held)
        heldOpen().push_back(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    return path;
}

// A temporary folder per test, reachable by the unprivileged tester.
class TeamFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zub-teamfile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }

    void TearDown() override {
        for (const int fd : heldOpen())
            ::close(fd);
        heldOpen().clear();
        // Folders made read-only by a case must be writable again to be removed.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ignored))
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }

    fs::path dir;
};

// ---------------------------------------------------------------- framing

struct FramingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    const char* error = nullptr; // message after "Cannot open file <name>"
};

const std::string kLongest(kMaxLineLength, 'x');
const std::string kTooLong(kMaxLineLength + 1, 'x');

const FramingCase kFramingCases[] = {
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"LoneLf", "a\nb\n", {"a", "b"}},
    {"LoneCr", "a\rb\r", {"a", "b"}},
    {"MixedLineEnds", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"LfCrEndsLineThenEmptyLine", "a\n\rb", {"a", "", "b"}},
    {"CrCrLfEndsLineThenEmptyLine", "a\r\r\nb", {"a", "", "b"}},
    {"LastLineWithoutLineEnd", "a\r\nb", {"a", "b"}},
    {"OneCrLfAtEndAddsNoLine", "a\r\n", {"a"}},
    {"TwoCrLfAtEndAddOneEmptyLine", "a\r\n\r\n", {"a", ""}},
    {"OnlyALineEnd", "\r\n", {""}},
    {"EmptyLinesInside", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
    {"EmptyFile", "", {}},
    {"NulEndsText", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", "b"}},
    // Long enough for the scan's sixteen-byte steps.
    {"NulInsideLongLine",
     std::string(40, 'x') + std::string("\0", 1) + std::string(20, 'y') + "\r\n",
     {std::string(40, 'x')}},
    {"LineEndsInsideLongText",
     std::string(20, 'a') + "\r" + std::string(20, 'b') + "\n\r" + std::string(17, 'c'),
     {std::string(20, 'a'), std::string(20, 'b'), "", std::string(17, 'c')}},
    {"NulFirst", std::string("\0a\r\n", 4), {}},
    {"LongLineAfterNulIgnored", std::string("a\0", 2) + kTooLong, {"a"}},
    {"TabsHighBytesAndSpacesPassThrough",
     " \t01\x80\x93\xff  \r\n\xe9t\xe9",
     {" \t01\x80\x93\xff  ", "\xe9t\xe9"}},
    {"LineOf4095Accepted", "a\r\n" + kLongest + "\r\n" + kLongest, {"a", kLongest, kLongest}},
    {"LineOf4096Refused",
     "a\r\n" + kTooLong + "\r\nb\r\n",
     {},
     ": line 2 is longer than 4095 characters"},
    {"LastLineOf4096Refused", "a\rb\r" + kTooLong, {}, ": line 3 is longer than 4095 characters"},
};

void PrintTo(const FramingCase& row, std::ostream* os) {
    *os << row.name;
}

class TeamFileFramingTest : public TeamFileTest, public testing::WithParamInterface<FramingCase> {};

TEST_P(TeamFileFramingTest, ReadsLines) {
    const FramingCase& row = GetParam();
    const std::string path = (dir / "team.dat").string();
    writeBytes(path, row.bytes);

    // The caller's pattern: the roster is replaced only by a finished read.
    const std::vector<std::string> before = {"kept"};
    LineList roster(before);
    if (row.error) {
        try {
            roster.assign(readTeamFile(path));
            FAIL() << "no error";
        } catch (const ELineTooLong& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + path + row.error);
        }
        EXPECT_EQ(roster.lines(), before);
    } else {
        roster.assign(readTeamFile(path));
        EXPECT_EQ(roster.lines(), row.lines);
    }
}

// A helper that reads first, from the end in tiny pieces, meets the reading
// thread inside the text, at a line end, inside a CR LF or a long line.
TEST_P(TeamFileFramingTest, HelpedReadsGiveTheSameLines) {
    const FramingCase& row = GetParam();
    const std::string path = (dir / "team.dat").string();
    writeBytes(path, row.bytes);

    for (const std::size_t piece : {1, 2, 3, 7, 64}) {
        SCOPED_TRACE(piece);
        TeamFileRead read(path, piece);
        read.open();
        read.help();
        if (row.error) {
            try {
                read.run();
                ADD_FAILURE() << "no error";
            } catch (const ELineTooLong& e) {
                EXPECT_EQ(e.what(), "Cannot open file " + path + row.error);
            }
        } else {
            EXPECT_EQ(read.run(), row.lines);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamFileFramingTest, testing::ValuesIn(kFramingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Large enough that a helper thread reads beside the reading one, and that
// start-up's read ahead is helped by the thread that takes it.
TEST_F(TeamFileTest, ALargeFileReadByTwoThreadsGivesItsLines) {
    std::mt19937 random(20261215);
    std::string bytes;
    const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};
    while (bytes.size() < (9u << 20)) {
        bytes.append(random() % 120, static_cast<char>('A' + random() % 26));
        bytes += ends[random() % 4];
    }
    const std::string path = (dir / "large.dat").string();
    writeBytes(path, bytes);
    const std::vector<std::string> lines = splitTeamText(bytes, path).lines();

    EXPECT_EQ(readTeamFile(path), lines);
    TeamFileReadAhead ahead(path);
    EXPECT_EQ(ahead.take(), lines);
}

// Bytes added after the helper has read are read too; a file cut short
// before the reading thread's part ends there.
TEST_F(TeamFileTest, AFileChangedAfterTheHelperReadIsReadAsItStands) {
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += "line " + std::to_string(i) + "\r\n";
    const std::string path = (dir / "team.dat").string();
    writeBytes(path, bytes);

    TeamFileRead grown(path, 16);
    grown.open();
    grown.help();
    std::ofstream(path, std::ios::binary | std::ios::app) << "tail\r\n";
    EXPECT_EQ(grown.run(), splitTeamText(bytes + "tail\r\n", path).lines());

    writeBytes(path, bytes);
    TeamFileRead cut(path, 16);
    cut.open();
    cut.help();
    fs::resize_file(path, 21); // inside the first three pieces, left to the reading thread
    EXPECT_EQ(cut.run(), splitTeamText(bytes.substr(0, 21), path).lines());
}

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

// A file is read to its end, not to the size it reports: past the first
// read buffer, and also when it reports no size at all (as /proc files do).
TEST_F(TeamFileTest, ReadsAFileToItsEnd) {
    const std::vector<std::string> lines(12000, std::string(98, 'p'));
    const fs::path large = dir / "large.dat";
    writeBytes(large, joinCrLf(lines));
    ASSERT_GT(fs::file_size(large), 1u << 20);
    EXPECT_EQ(readTeamFile(large.string()), lines);

    // The text ends at the NUL after the program's name.
    struct stat st;
    ASSERT_EQ(::stat("/proc/self/cmdline", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    EXPECT_EQ(readTeamFile("/proc/self/cmdline"),
              std::vector<std::string>{program_invocation_name});
}

// ---------------------------------------------------------------- writing

TEST_F(TeamFileTest, RoundTripKeepsEveryByte) {
    const std::vector<std::string> lines = {
        "*                           AB Hit",
        "",
        "01    \t9 Nam\xe9 \x80\x81\xff  ",
        "  ",
        kLongest,
    };
    const std::string path = (dir / "team.dat").string();
    writeTeamFile(path, lines);

    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size();
    const std::string bytes = readBytes(path).value();
    EXPECT_EQ(bytes.size(), total + 2 * lines.size());
    EXPECT_EQ(bytes, joinCrLf(lines));
    EXPECT_EQ(readTeamFile(path), lines);
}

TEST_F(TeamFileTest, WritingReplacesTheWholeOldContent) {
    const std::string path = (dir / "team.dat").string();
    writeBytes(path, std::string(5000, 'o'));

    writeTeamFile(path, {"a"});
    EXPECT_EQ(readBytes(path), "a\r\n");

    writeTeamFile(path, {});
    EXPECT_EQ(readBytes(path), "");
    EXPECT_EQ(readTeamFile(path), std::vector<std::string>{});
}

TEST_F(TeamFileTest, BlankRosterIsTheHandMadeFile) {
    const std::string path = (dir / "blank.dat").string();
    writeTeamFile(path, blankRoster());

    const std::optional<std::string> expected =
        readBytes(fs::path(ZUB_TEST_DATA_DIR) / "teamfile_blank.dat");
    ASSERT_TRUE(expected.has_value());
    const std::string written = readBytes(path).value();
    EXPECT_EQ(written.size(), 3442u);
    EXPECT_EQ(written, *expected);
    EXPECT_EQ(readTeamFile(path), blankRoster());
}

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

// ---------------------------------------------------------------- failures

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
    // The message with "%s" for the file name.
    std::string message;
    // The situation needs a file of another user, which only root can make.
    bool needsRoot = false;
    // RLIMIT_FSIZE of the child, 0 for none.
    rlim_t fileSizeLimit = 0;
};

const FailureCase kFailureCases[] = {
    {"OpenMissing", Operation::Read, RunAs::Self,
     [](const fs::path& d) { return d / "missing.dat"; }, "Cannot open file %s"},
    {"OpenFolder", Operation::Read, RunAs::Self,
     [](const fs::path& d) {
         fs::create_directory(d / "folder.dat");
         return d / "folder.dat";
     },
     "Cannot open file %s"},
    {"OpenNoReadPermission", Operation::Read, RunAs::Tester,
     [](const fs::path& d) {
         const fs::path path = oldFile(d / "team.dat", 0200);
         ownByTester(path);
         return path;
     },
     "Cannot open file %s"},
    {"CreateFolderMissing", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return d / "missing" / "team.dat"; }, "Cannot create file %s"},
    {"CreatePathIsFolder", Operation::Write, RunAs::Self,
     [](const fs::path& d) {
         fs::create_directory(d / "folder.dat");
         return d / "folder.dat";
     },
     "Cannot create file %s"},
    {"CreateFolderNotWritable", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         fs::create_directory(d / "locked");
         const fs::path path = oldFile(d / "locked" / "team.dat", 0644);
         ownByTester(path);
         ownByTester(d / "locked");
         ::chmod((d / "locked").c_str(), 0555);
         return path;
     },
     "Cannot create file %s"},
    // Refused also to root, which could write it: the owner-write bit decides.
    {"CreateReadOnlyFile", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return oldFile(d / "team.dat", 0444); }, "Cannot create file %s"},
    {"CreateReadOnlyFileAsTester", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         const fs::path path = oldFile(d / "team.dat", 0444);
         ownByTester(path);
         return path;
     },
     "Cannot create file %s"},
    // Writable by its owner only, in a folder the tester may write: only the
    // access check stops the rename that would replace it.
    {"CreateOtherUsersFile", Operation::Write, RunAs::Tester,
     [](const fs::path& d) { return oldFile(d / "team.dat", 0644); }, "Cannot create file %s",
     true},
    // Anyone may write the file, but in a sticky folder only its owner may
    // replace it: the final rename is refused.
    {"CreateStickyFolderRenameRefused", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         fs::create_directory(d / "shared");
         ::lchown((d / "shared").c_str(), 0, 0);
         ::chmod((d / "shared").c_str(), 01777);
         return oldFile(d / "shared" / "team.dat", 0666);
     },
     "Cannot create file %s", true},
    // Only a regular file is read or replaced: a named pipe would keep the
    // open or the read waiting for good, whether or not a writer or a reader
    // holds its other end, and a device is no team file. Neither is opened.
    {"OpenPipeWithoutWriter", Operation::Read, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", false); }, "Cannot open file %s"},
    {"OpenPipeWithSilentWriter", Operation::Read, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", true); }, "Cannot open file %s"},
    {"OpenSymlinkToPipe", Operation::Read, RunAs::Self,
     [](const fs::path& d) {
         fs::create_symlink(namedPipe(d / "pipe.dat", true), d / "link.dat");
         return d / "link.dat";
     },
     "Cannot open file %s"},
    {"OpenCharacterDevice", Operation::Read, RunAs::Self,
     [](const fs::path&) { return fs::path("/dev/null"); }, "Cannot open file %s"},
    {"CreateOnPipeWithoutReader", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", false); }, "Cannot create file %s"},
    {"CreateOnPipeWithReader", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return namedPipe(d / "pipe.dat", true); }, "Cannot create file %s"},
    {"CreateOnCharacterDevice", Operation::Write, RunAs::Self,
     [](const fs::path&) { return fs::path("/dev/null"); }, "Cannot create file %s"},
    // The tester's own file, of a group the tester is not in: the new file
    // cannot take that group, so the old one is kept as it is.
    {"CreateGroupCannotBeKept", Operation::Write, RunAs::Tester,
     [](const fs::path& d) {
         const fs::path path = oldFile(d / "team.dat", 0664);
         ::lchown(path.c_str(), kTesterId, 0);
         return path;
     },
     "Cannot create file %s", true},
    {"StreamWriteErrorKeepsOldFile", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return oldFile(d / "team.dat", 0644); }, "Stream write error", false,
     2048},
    {"StreamWriteErrorLeavesNoNewFile", Operation::Write, RunAs::Self,
     [](const fs::path& d) { return d / "new.dat"; }, "Stream write error", false, 2048},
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
                result = e.what();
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

namespace zub {
namespace {

// A file is read a piece at a time: wherever a piece ends (inside a line,
// between CR and LF, just before a NUL) the lines are those of the whole text.
TEST(TeamTextSplitter, PiecesGiveTheLinesOfTheWholeText) {
    const std::string texts[] = {
        std::string("ab\r\ncd\n\r\n\ref\rgh\n\nlast"),
        std::string("one\r\ntwo\0after\r\n", 16),
        std::string("\r\n\r\n"),
        std::string("x\r"),
    };
    for (const std::string& text : texts) {
        const LineStore whole = splitTeamText(text, "f");
        for (std::size_t cut1 = 0; cut1 <= text.size(); ++cut1) {
            for (std::size_t cut2 = cut1; cut2 <= text.size(); ++cut2) {
                SCOPED_TRACE(testing::Message() << "cuts " << cut1 << ", " << cut2);
                TeamTextSplitter splitter("f");
                if (splitter.feed(text.data(), cut1) &&
                    splitter.feed(text.data() + cut1, cut2 - cut1))
                    splitter.feed(text.data() + cut2, text.size() - cut2);
                ASSERT_EQ(splitter.finish(), whole);
            }
        }
    }
}

// The cutting rules read one byte at a time, as the file format states them.
std::vector<std::string> linesByTheRules(const std::string& bytes) {
    const std::string text = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
    }
    return lines;
}

// Long random texts of line ends, NULs and letters, fed in random pieces, so
// that line ends fall on every place of the scan's steps and a CR LF is split
// between pieces; the splitter takes as many lines as it may hold and
// refuses one more.
TEST(TeamTextSplitter, RandomTextsInRandomPiecesFollowTheRules) {
    std::mt19937 random(1215);
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int round = 0; round < 300; ++round) {
        std::string text(pick(400), 'a');
        for (char& c : text) {
            const std::size_t kind = pick(100);
            c = kind < 20 ? '\r' : kind < 40 ? '\n' : kind == 40 && round % 4 == 0 ? '\0' : 'a';
        }
        SCOPED_TRACE(testing::PrintToString(text));
        const std::vector<std::string> expected = linesByTheRules(text);
        const auto split = [&](std::size_t mostLines) {
            TeamTextSplitter splitter("team.dat", mostLines);
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t piece = std::min(text.size() - at, pick(150) + 1);
                if (!splitter.feed(text.data() + at, piece))
                    break;
                at += piece;
            }
            return splitter.finish();
        };
        ASSERT_EQ(split(expected.size()), expected);
        if (expected.empty())
            continue; // no lines: there is no one line too many
        try {
            split(expected.size() - 1);
            FAIL() << "one line too many was taken";
        } catch (const ETooManyLines& e) {
            EXPECT_EQ(e.what(), "Cannot open file team.dat: more than " +
                                    std::to_string(expected.size() - 1) + " lines");
        }
    }
}

TEST(TeamTextSplitter, ALongLineAcrossPiecesIsRefusedWithItsNumber) {
    const std::string text = "first\r\n" + std::string(4096, 'x');
    TeamTextSplitter splitter("team.dat");
    splitter.feed(text.data(), 3000);
    try {
        splitter.feed(text.data() + 3000, text.size() - 3000);
        FAIL() << "a line of 4,096 characters was taken";
    } catch (const ELineTooLong& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace zub
