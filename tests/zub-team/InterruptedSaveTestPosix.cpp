// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// zub-team itself, run as a program, stopped in the middle of a long save:
// by a signal, or by a disk that takes no more. Either way the old file
// keeps its bytes and nothing is left beside it.
#include "TeamTool.h"

#include "FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zub {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kOldBytes = "old bytes\r\n";

// zub-team's import of a table of some 400 000 rows, into a team file of
// 40 MB: long enough to be caught in the middle.
class LongSave : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_tables = fs::temp_directory_path() /
                   ("zub-team-long-save-" + std::to_string(std::random_device{}()));
        fs::create_directories(s_tables);
        const fs::path small = s_tables / "small.csv";
        std::ostringstream out, err;
        ASSERT_EQ(runTeamTool({"export", std::string(ZUB_TEST_DATA_DIR) + "/teamfile_sample.dat",
                               "-o", small.string()},
                              out, err),
                  0)
            << err.str();
        std::string table = readBytes(small);
        const std::size_t rowStart = table.find("\r\nBatter,1,") + 2;
        const std::string row = table.substr(rowStart, table.find("\r\n", rowStart) + 2 - rowStart);
        table.reserve(table.size() + 400000 * row.size());
        for (int i = 0; i < 400000; ++i)
            table += row;
        writeBytes(s_tables / "big.csv", table);
    }
    static void TearDownTestSuite() { fs::remove_all(s_tables); }

    LongSave()
        : dir(fs::temp_directory_path() /
              ("zub-team-save-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir);
        writeBytes(dir / "team.dat", kOldBytes);
    }
    ~LongSave() override { fs::remove_all(dir); }

    // Starts `zub-team import big.csv -o team.dat` with the interrupts at
    // their default actions and standard error into `err.txt`; a file size
    // limit (0: none) stands for a disk that fills up.
    pid_t startImport(rlim_t fileSizeLimit = 0) {
        const std::string table = (s_tables / "big.csv").string();
        const std::string team = (dir / "team.dat").string();
        const std::string err = (s_tables / ("err-" + dir.filename().string())).string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            for (const int signal : {SIGINT, SIGTERM, SIGHUP})
                ::signal(signal, SIG_DFL);
            if (fileSizeLimit != 0) {
                ::signal(SIGXFSZ, SIG_IGN); // write fails with EFBIG instead
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, STDERR_FILENO);
            ::execl(ZUB_TEAM_BINARY, "zub-team", "import", table.c_str(), "-o", team.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        m_errFile = err;
        return pid;
    }

    // Waits until the save's new file beside team.dat holds bytes: false
    // when the program ended first or nothing came within the time.
    static bool waitForNewBytes(const fs::path& dir, pid_t pid) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                std::error_code ignored;
                if (entry.path().filename().string().starts_with(".team.dat.") &&
                    fs::file_size(entry.path(), ignored) > 0 && !ignored)
                    return true;
            }
            if (::waitpid(pid, nullptr, WNOHANG) != 0)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    std::string said() const { return readBytes(m_errFile); }

    static fs::path s_tables;
    fs::path dir;

private:
    std::string m_errFile;
};

fs::path LongSave::s_tables;

struct SignalCase {
    const char* name;
    int signal;
};

class Interrupted : public LongSave, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(Interrupted, EndsByTheSignalAndLeavesOnlyTheOldFile) {
    const pid_t pid = startImport();
    ASSERT_GT(pid, 0);
    const bool caught = waitForNewBytes(dir, pid);
    ::kill(pid, GetParam().signal);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(caught) << "the save ended before it could be interrupted";
    // Ended as the signal ends a program, for the shell to see.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"team.dat"});
    EXPECT_EQ(readBytes(dir / "team.dat"), kOldBytes);
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted,
                         ::testing::Values(SignalCase{"CtrlC", SIGINT},
                                           SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"HangUp", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LongSave, AFullDiskIsSaidWithTheFileName) {
    const pid_t pid = startImport(1 << 20);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said(), "zub-team: " + (dir / "team.dat").string() +
                          ": Stream write error: File too large\n");
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"team.dat"});
    EXPECT_EQ(readBytes(dir / "team.dat"), kOldBytes);
}

} // namespace
} // namespace zub
