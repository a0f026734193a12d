// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// A program that has set up the clean-up of its saves, ended by a signal
// while saves are under way on two threads: whichever thread the handler
// runs on, every new file goes and the old files keep their bytes. A signal
// the program was started with ignored (nohup) stays ignored.
#include "FileSystem.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zub {
namespace {

const std::string kOld = "old bytes\r\n";
const std::string kNew(1 << 16, 'n');

struct InterruptCase {
    const char* name;
    int signal;
    bool ignoredAtStart;
};

class InterruptedSaves : public testing::TestWithParam<InterruptCase> {
protected:
    void SetUp() override {
        std::random_device random;
        do
            dir = fs::temp_directory_path() / ("zub-interrupted-" + std::to_string(random()));
        while (!fs::create_directory(dir));
        for (const char* name : {"a.dat", "b.dat"})
            std::ofstream(dir / name, std::ios::binary) << kOld;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
        return entries;
    }

    fs::path dir;
};

// In the child: a save of `path` on a thread of its own, which says on
// `ready` when its new file holds bytes and then waits for a byte on `go`
// before it puts the file in place.
void saveWhenTold(const std::string& path, int ready, int go) {
    FileSave save;
    char byte = 0;
    if (!save.begin(path) || !save.write(kNew.data(), kNew.size()) || ::write(ready, "r", 1) != 1 ||
        ::read(go, &byte, 1) != 1 || !save.finish() || !save.replace())
        ::_exit(3);
}

TEST_P(InterruptedSaves, LeaveOnlyTheOldFilesUnlessTheSignalIsIgnored) {
    const InterruptCase& c = GetParam();
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const std::string a = (dir / "a.dat").string(), b = (dir / "b.dat").string();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(c.signal, c.ignoredAtStart ? SIG_IGN : SIG_DFL);
        cleanUpSavesOnInterrupt();
        std::thread first(saveWhenTold, a, ready[1], go[0]);
        std::thread second(saveWhenTold, b, ready[1], go[0]);
        first.join();
        second.join();
        ::_exit(0);
    }
    char bytes[2];
    const bool bothWriting = ::read(ready[0], bytes, 1) == 1 && ::read(ready[0], bytes + 1, 1) == 1;
    if (bothWriting)
        ::kill(pid, c.signal);
    // An ignored signal is dropped as it is sent: the saves may go on.
    if (!bothWriting || c.ignoredAtStart) {
        EXPECT_EQ(::write(go[1], "gg", 2), 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    for (const int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
    ASSERT_TRUE(bothWriting);

    if (c.ignoredAtStart) {
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(files(), (std::map<std::string, std::string>{{"a.dat", kNew}, {"b.dat", kNew}}));
    } else {
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);
        EXPECT_EQ(files(), (std::map<std::string, std::string>{{"a.dat", kOld}, {"b.dat", kOld}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedSaves,
                         testing::Values(InterruptCase{"Terminate", SIGTERM, false},
                                         InterruptCase{"CtrlC", SIGINT, false},
                                         InterruptCase{"HangUpIgnoredByNohup", SIGHUP, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub
